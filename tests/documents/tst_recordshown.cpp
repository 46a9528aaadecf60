// The record an order or invoice window shows: leaving its number box again keeps what
// was edited, a hand-back or a miss that empties the window makes the next leave load the
// stored record, and Update and Delete refuse a record that another copy of the program
// (a second connection to the same file) changed after it was shown.
#include "customer/CustomerFixture.h"
#include "supplier/SupplierFixture.h"

#include "core/HandBack.h"
#include "documents/HeaderLinesWindow.h"
#include "support/FaultRun.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;
using testing::WindowFixture;

namespace {

// What the other copy writes, one kind of change at a time.
enum Change { Header, Line, LineAdded, Deleted, MarkOnly, RewrittenAlike, OtherRecord, Changes };
const char *const kChangeNames[Changes] = {
    "header column", "line column", "line added", "record deleted",
    "invoiced mark only", "lines rewritten alike", "another record",
};

// A window with one stored record to load, and how the other copy changes it.
struct Document {
    const char *name;
    std::unique_ptr<WindowFixture> (*open)(); // the window open, its records stored
    const char *numberBox;
    const char *number; // the record loaded
    const char *kind;   // as the window's messages name it
    const char *editBox;
    const char *stored;      // the edited column of the record, as stored
    const char *storedValue; // ... as seeded
    bool handsBack;          // the search window hands numbers back to it
    bool missEmpties;        // a lookup that misses empties the window
    // The other copy's statements per change; none: the window has no such change. A
    // header change sets the edited column to 60.
    QList<QStringList> changes;
};

std::unique_ptr<WindowFixture> customerOrder()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "O&rder"}};
    c.start();
    c.seed();
    c.addOrder(21, 5, {10, 11});
    c.addOrder(22, 8, {20});
    return c.show() ? std::move(c.f) : nullptr;
}

std::unique_ptr<WindowFixture> customerInvoice()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "&Invoice"}};
    c.start();
    c.seed();
    c.addOrder(21, 5, {10, 11}, 150);
    c.addOrder(23, 8, {11, 10}, 150, true);
    c.addInvoice(34, 23, 8, {11, 10});
    c.addInvoice(12, 21, 5, {10});
    return c.show() ? std::move(c.f) : nullptr;
}

std::unique_ptr<WindowFixture> supplierOrder()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Order"}};
    c.start();
    c.addOrder(5, 8, {{1, 2, 10}, {2, 3, 5}}, 35);
    c.addOrder(6, 3, {{4, 1, 1}}, 1);
    return c.show() ? std::move(c.f) : nullptr;
}

std::unique_ptr<WindowFixture> supplierInvoice()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Invoice"}};
    c.start();
    c.addOrder(4, 8, {{1, 2, 10}, {2, 3, 5}}, 40, true);
    c.addInvoice(3, 4, 8, {{2, 5, 12}, {1, 1.5, 40}}, 555);
    c.addInvoice(2, 4, 3, {{1, 1, 1}}, 1);
    return c.show() ? std::move(c.f) : nullptr;
}

const QList<Document> kDocuments{
    {"customer order", customerOrder, "TxtOrderNo", "21", "Order", "txtMinPpl",
     "SELECT MinPeople FROM CustOrder WHERE OrderNo = 21", "50", true, true,
     {{"UPDATE CustOrder SET MinPeople = 60 WHERE OrderNo = 21"},
      {"UPDATE CustOrderChild SET MenuItemNo = 12 WHERE OrderNo = 21 AND MenuItemNo = 11"},
      {"INSERT INTO CustOrderChild VALUES (21, 20)"},
      {"DELETE FROM CustOrderChild WHERE OrderNo = 21", "DELETE FROM CustOrder WHERE OrderNo = 21"},
      {"UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 21"},
      {"DELETE FROM CustOrderChild WHERE OrderNo = 21",
       "INSERT INTO CustOrderChild VALUES (21, 10), (21, 11)"},
      {"UPDATE CustOrder SET MinPeople = 60 WHERE OrderNo = 22"}}},
    {"customer invoice", customerInvoice, "TxtInvoiceNo", "34", "Invoice", "txtMinPpl",
     "SELECT MinPeople FROM CustInvoice WHERE InvoiceNo = 34", "80", true, true,
     {{"UPDATE CustInvoice SET MinPeople = 60 WHERE InvoiceNo = 34"},
      {"UPDATE CustInvOrdChild SET MenuItemNo = 12 WHERE InvoiceNo = 34 AND MenuItemNo = 10"},
      {"INSERT INTO CustInvOrdChild VALUES (34, 20)"},
      {"DELETE FROM CustInvOrdChild WHERE InvoiceNo = 34",
       "DELETE FROM CustInvoice WHERE InvoiceNo = 34"},
      {},
      {"DELETE FROM CustInvOrdChild WHERE InvoiceNo = 34",
       "INSERT INTO CustInvOrdChild VALUES (34, 11), (34, 10)"},
      {"UPDATE CustInvoice SET MinPeople = 60 WHERE InvoiceNo = 12",
       "UPDATE CustOrder SET CostPerPlate = 1 WHERE OrderNo = 23"}}},
    {"supplier order", supplierOrder, "TxtOrderNo", "5", "Supplier order", "TxtEstimatedAmount",
     "SELECT EstimatedAmount FROM SupplierOrder WHERE SuppOrderNo = 5", "35", true, true,
     {{"UPDATE SupplierOrder SET EstimatedAmount = 60 WHERE SuppOrderNo = 5"},
      {"UPDATE SupplierOrderChild SET Quantity = 4 WHERE SuppOrderNo = 5 AND IngredientNo = 2"},
      {"INSERT INTO SupplierOrderChild VALUES (5, 1, 7, 4)"},
      {"DELETE FROM SupplierOrderChild WHERE SuppOrderNo = 5",
       "DELETE FROM SupplierOrder WHERE SuppOrderNo = 5"},
      {"UPDATE SupplierOrder SET InvoiceDone = 1 WHERE SuppOrderNo = 5"},
      {"DELETE FROM SupplierOrderChild WHERE SuppOrderNo = 5",
       "INSERT INTO SupplierOrderChild VALUES (5, 2, 10, 1), (5, 3, 5, 2)"},
      {"UPDATE SupplierOrder SET EstimatedAmount = 60 WHERE SuppOrderNo = 6"}}},
    {"supplier invoice", supplierInvoice, "TxtInvoiceNo", "3", "Supplier invoice",
     "TxtEstimatedAmount", "SELECT EstimatedAmount FROM SuppInvoice WHERE InvoiceNo = 3", "555",
     false, false,
     {{"UPDATE SuppInvoice SET EstimatedAmount = 60 WHERE InvoiceNo = 3"},
      {"UPDATE SuppInvOrdChild SET RatePerKg = 13 WHERE InvoiceNo = 3 AND IngredientNo = 2"},
      {"INSERT INTO SuppInvOrdChild VALUES (3, 1, 7, 4)"},
      {"DELETE FROM SuppInvOrdChild WHERE InvoiceNo = 3", "DELETE FROM SuppInvoice WHERE InvoiceNo = 3"},
      {},
      {"DELETE FROM SuppInvOrdChild WHERE InvoiceNo = 3",
       "INSERT INTO SuppInvOrdChild VALUES (3, 5, 12, 2), (3, 1.5, 40, 1)"},
      {"UPDATE SuppInvoice SET EstimatedAmount = 60 WHERE InvoiceNo = 2",
       "UPDATE SupplierOrder SET InvoiceDone = 0 WHERE SuppOrderNo = 4"}}},
};

QString modeOf(const WindowFixture &f)
{
    return qobject_cast<documents::HeaderLinesWindow *>(f.window())->mode();
}

// A key where the user's keys arrive.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

// Selects a box's text and types over it.
void retype(WindowFixture &f, const QString &box, const QString &text)
{
    f.control<QLineEdit>(box)->setFocus(Qt::OtherFocusReason);
    f.control<QLineEdit>(box)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Update or Delete, the record's number typed and the box left by Tab.
void load(WindowFixture &f, const Document &d, const char *button)
{
    f.click(QLatin1String(button));
    retype(f, QLatin1String(d.numberBox), QLatin1String(d.number));
    press(Qt::Key_Tab);
}

QString stored(WindowFixture &f, const Document &d)
{
    return testing::storedRows(f.folder.db(), d.stored).value(0).value(0, QStringLiteral("none"));
}

QString changedText(const Document &d, const char *outcome)
{
    return QStringLiteral("%1 %2 was changed by another copy of the program after it was shown "
                          "here, so nothing was %3. Look it up again to see the change.")
        .arg(QLatin1String(d.kind), QLatin1String(d.number), QLatin1String(outcome));
}

} // namespace

class TestRecordShown : public QObject
{
    Q_OBJECT
private slots:
    // Update, the record loaded and an edit made; then back into the number box and out
    // again (edit kept), a hand-back of the same number (the stored record again), or a
    // number no record has and the record's own again.
    void leavingTheNumberBox_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("way");
        for (int d = 0; d < kDocuments.size(); ++d) {
            const Document &doc = kDocuments.at(d);
            QTest::addRow("%s, back by a click", doc.name) << d << "click";
            QTest::addRow("%s, back by Shift+Tab", doc.name) << d << "backtab";
            if (doc.handsBack)
                QTest::addRow("%s, a hand-back", doc.name) << d << "hand-back";
            QTest::addRow("%s, a miss first", doc.name) << d << "miss";
        }
    }
    void leavingTheNumberBox()
    {
        QFETCH(int, document);
        QFETCH(QString, way);
        const Document &d = kDocuments.at(document);
        const std::unique_ptr<WindowFixture> f = d.open();
        QVERIFY(f);
        const QString numberBox = QLatin1String(d.numberBox);
        load(*f, d, "cmdUpdate");
        QCOMPARE(f->text(d.editBox), QLatin1String(d.storedValue));
        const auto lines = f->rows("LstOrderChild");
        QVERIFY(!lines.isEmpty());
        retype(*f, QLatin1String(d.editBox), "77");

        bool kept = true;
        if (way == "click") {
            f->click(numberBox);
        } else if (way == "backtab") {
            for (int presses = 0; f->focused() != numberBox; ++presses) {
                QVERIFY2(presses < 40, qPrintable(f->focused()));
                press(Qt::Key_Backtab, Qt::ShiftModifier);
            }
        } else if (way == "hand-back") {
            dynamic_cast<core::RecordNumberReceiver *>(f->window())
                ->receiveRecordNumber(QLatin1String(d.number));
            kept = false;
        } else {
            f->click(numberBox);
            retype(*f, numberBox, "99");
            f->responder.expect(MsgAnswer::Ok);
            press(Qt::Key_Tab);
            QCOMPARE(f->responder.texts(), QStringList{testing::kNoRecord});
            QCOMPARE(f->focused(), numberBox);
            QCOMPARE(f->text(d.editBox), d.missEmpties ? QString() : QStringLiteral("77"));
            retype(*f, numberBox, QLatin1String(d.number));
            kept = !d.missEmpties;
        }
        QCOMPARE(f->focused(), numberBox);
        press(Qt::Key_Tab);
        QVERIFY(f->focused() != numberBox);
        QCOMPARE(f->text(d.editBox), kept ? QStringLiteral("77") : QLatin1String(d.storedValue));
        QCOMPARE(f->rows("LstOrderChild"), lines);

        f->click("CmdSave");
        QCOMPARE(modeOf(*f), QString());
        QCOMPARE(stored(*f, d), kept ? QStringLiteral("77") : QLatin1String(d.storedValue));
        QCOMPARE(f->responder.unexpected(), 0);
    }

    // Between the lookup and Save another copy writes to the file. A change to the record
    // (its header or its lines, not an invoiced mark) refuses the Save, which writes
    // nothing and keeps the window as it is until the record is looked up again.
    void changedByAnotherCopy_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<int>("change");
        for (int d = 0; d < kDocuments.size(); ++d)
            for (const bool deleting : {false, true})
                for (int change = 0; change < Changes; ++change)
                    if (!kDocuments.at(d).changes.at(change).isEmpty())
                        QTest::addRow("%s, %s, %s", kDocuments.at(d).name,
                                      deleting ? "Delete" : "Update", kChangeNames[change])
                            << d << deleting << change;
    }
    void changedByAnotherCopy()
    {
        QFETCH(int, document);
        QFETCH(bool, deleting);
        QFETCH(int, change);
        const Document &d = kDocuments.at(document);
        const std::unique_ptr<WindowFixture> f = d.open();
        QVERIFY(f);
        const QString path = f->folder.databasePath();
        load(*f, d, deleting ? "cmdDelete" : "cmdUpdate");
        if (!deleting)
            retype(*f, QLatin1String(d.editBox), "77");
        const QString mode = modeOf(*f);
        const auto lines = f->rows("LstOrderChild");
        QVERIFY(!lines.isEmpty());

        for (const QString &statement : d.changes.at(change))
            f->folder.db().execute(statement.toUtf8().constData());
        const QStringList before = testing::everyRow(path);
        if (deleting)
            f->responder.expect(MsgAnswer::Yes);
        const bool refused = change <= Deleted;
        if (refused)
            f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");

        if (!refused) {
            QCOMPARE(f->responder.texts(),
                     deleting ? QStringList{testing::kDeleteQuestion} : QStringList());
            QCOMPARE(modeOf(*f), QString());
            QCOMPARE(stored(*f, d), deleting ? QStringLiteral("none") : QStringLiteral("77"));
            QCOMPARE(f->responder.unexpected(), 0);
            return;
        }
        const QString text = changedText(d, deleting ? "deleted" : "saved");
        QStringList texts = deleting ? QStringList{testing::kDeleteQuestion, text} : QStringList{text};
        QCOMPARE(f->responder.texts(), texts);
        QCOMPARE(testing::everyRow(path), before);
        QCOMPARE(modeOf(*f), mode);
        QCOMPARE(f->rows("LstOrderChild"), lines);
        if (!deleting)
            QCOMPARE(f->text(d.editBox), QStringLiteral("77"));

        // Until the record is looked up again, Save says the same, and asks nothing.
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), texts << text);
        QCOMPARE(testing::everyRow(path), before);

        // Leaving the number box loads the stored record, even under the same number.
        f->click(QLatin1String(d.numberBox));
        if (change == Deleted)
            f->responder.expect(MsgAnswer::Ok);
        press(Qt::Key_Tab);
        if (change == Deleted) {
            QCOMPARE(f->responder.texts(), texts << testing::kNoRecord);
            QCOMPARE(f->responder.unexpected(), 0);
            return;
        }
        if (!deleting)
            QCOMPARE(f->text(d.editBox),
                     change == Header ? QStringLiteral("60") : QLatin1String(d.storedValue));
        QCOMPARE(f->rows("LstOrderChild").size(), lines.size() + (change == LineAdded ? 1 : 0));
        if (deleting)
            f->responder.expect(MsgAnswer::Yes);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), deleting ? texts << testing::kDeleteQuestion : texts);
        QCOMPARE(modeOf(*f), QString());
        QCOMPARE(stored(*f, d), deleting ? QStringLiteral("none")
                                         : change == Header ? QStringLiteral("60")
                                                            : QLatin1String(d.storedValue));
        QCOMPARE(f->responder.unexpected(), 0);
    }
};

QTEST_MAIN(TestRecordShown)
#include "tst_recordshown.moc"
