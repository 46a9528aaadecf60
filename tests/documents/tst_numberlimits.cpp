// Numbers too large to hold in the order and invoice windows: the step that would use one
// (Save, adding or deleting a line) refuses with the box's own label and the focus in the
// box, storing nothing; a figure that cannot be held shows nothing rather than 0 or a
// rounded number.
#include "customer/CustomerFixture.h"
#include "supplier/SupplierFixture.h"

#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;
using testing::WindowFixture;

namespace {

const QString kNines400(400, u'9');
const QString kTwentyDigits = QStringLiteral("99999999999999999999");
const QString kTenToTwenty = QStringLiteral("100000000000000000000");

// Opens a window from the menu on a seeded folder and fills a whole new record, up to
// the press on Save; returns the fixture, its window open in "ADD".
using Prepare = std::unique_ptr<WindowFixture> (*)();
} // namespace
Q_DECLARE_METATYPE(Prepare)
namespace {

// Customers 3, 5, 8 (inserted out of order); Soup 250, Tikka 120, Vada 80 among the
// starters; an order 21 for customer 5 with Soup and Tikka.
void seedCustomers(testing::CustomerFixture &c)
{
    c.f->folder.db().execute(
        "INSERT INTO Customer (CustomerId, Name) VALUES (8,'Ravi'),(3,'Asha'),(5,'Mina')");
    c.f->folder.db().execute("INSERT INTO MenuCategory VALUES (4,'Starters')");
    c.f->folder.db().execute("INSERT INTO Menu VALUES (17,'Soup',250,4),(30,'Vada',80,4),(12,'Tikka',120,4)");
    c.addOrder(21, 5, {17, 12}, 370);
}

std::unique_ptr<WindowFixture> newCustomerOrder()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "O&rder"}};
    c.start();
    seedCustomers(c);
    if (!c.show())
        return nullptr;
    c.f->click("cmdAdd");
    c.choose("CboCustName", 1);
    c.f->setText("TxtDeliveryAddress", "7 Lake View");
    c.addItem("CboMnuCategory", 0, 0);
    c.f->type("txtMinPpl", "50");
    c.f->type("txtMaxPpl", "80");
    return std::move(c.f);
}

std::unique_ptr<WindowFixture> newCustomerInvoice()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "&Invoice"}};
    c.start();
    seedCustomers(c);
    c.f->folder.db().execute("INSERT INTO CustInvoice (InvoiceNo, OrderNo, CustomerId) "
                             "VALUES (34, 99, 3)");
    if (!c.show())
        return nullptr;
    c.f->click("cmdAdd");
    c.choose("CboOrderNo", 0);
    return std::move(c.f);
}

// Suppliers 3, 5, 8; raw materials 6 Rice, 2 Dal (listed by number: Dal first).
void seedSuppliers(testing::SupplierFixture &c)
{
    c.f->folder.db().execute("DELETE FROM Supplier");
    c.f->folder.db().execute("DELETE FROM RawMaterial");
    c.f->folder.db().execute(
        "INSERT INTO Supplier (SupplierId, Name) VALUES (8,'Kumar'),(3,'Mehta'),(5,'Rao')");
    c.f->folder.db().execute("INSERT INTO RawMaterial VALUES (6,'Rice'),(2,'Dal')");
}

std::unique_ptr<WindowFixture> newSupplierOrder()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Order"}};
    c.start();
    seedSuppliers(c);
    if (!c.show())
        return nullptr;
    c.f->click("cmdAdd");
    c.choose("CboSuppName", 1);
    c.addLine(1, "2", "10");
    return std::move(c.f);
}

std::unique_ptr<WindowFixture> newSupplierInvoice()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Invoice"}};
    c.start();
    seedSuppliers(c);
    c.addOrder(23, 5, {{6, 4, 12.5}}, 50);
    if (!c.show())
        return nullptr;
    c.f->click("cmdAdd");
    c.retype("CboOrderNo", "23");
    c.f->click("LstOrderChild");
    return std::move(c.f);
}

// The rows of every header and lines table, so that a refused step shows it stored nothing.
QList<QStringList> everyRow(WindowFixture &f)
{
    QList<QStringList> rows;
    for (const char *table : {"CustOrder", "CustOrderChild", "CustInvoice", "CustInvOrdChild",
                              "SupplierOrder", "SupplierOrderChild", "SuppInvoice",
                              "SuppInvOrdChild"})
        rows << QStringList{QLatin1String(table)}
             << testing::storedRows(f.folder.db(),
                                    QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                                        .arg(QLatin1String(table))
                                        .toUtf8()
                                        .constData());
    return rows;
}

} // namespace

class TestNumberLimits : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { testing::closePreviews(); }

    // A box's text set, then the step pressed: refused with the box's label, the focus
    // in the box, nothing stored or added, the window still adding.
    void stepRefused_data()
    {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        const struct {
            const char *name;
            Prepare prepare;
        } customers[] = {{"order", newCustomerOrder}, {"invoice", newCustomerInvoice}};
        for (const auto &w : customers) {
            QTest::addRow("customer %s: 400 nines in Min People", w.name)
                << w.prepare << "txtMinPpl" << kNines400 << "CmdSave"
                << "The Min People is too large a number." << "txtMinPpl";
            QTest::addRow("customer %s: 20 digits in Max People", w.name)
                << w.prepare << "txtMaxPpl" << kTwentyDigits << "CmdSave"
                << "The Max People is too large a number." << "txtMaxPpl";
            QTest::addRow("customer %s: 16 digits in Cost Per Plate", w.name)
                << w.prepare << "txtCPP" << "1234567890123456" << "CmdSave"
                << "The Cost Per Plate is too large a number." << "txtCPP";
            QTest::addRow("customer %s: Add Item onto 20 digits", w.name)
                << w.prepare << "txtCPP" << kTwentyDigits << "CmdAddItem"
                << "The Cost Per Plate is too large a number." << "txtCPP";
            // 99999999999999.5 + 80 has 16 digits.
            QTest::addRow("customer %s: Add Item to a total of 16 digits", w.name)
                << w.prepare << "txtCPP" << "99999999999999.5" << "CmdAddItem"
                << "The Cost Per Plate is too large a number." << "txtCPP";
        }
        // 10^20 has one significant digit; 10^20 - 250 has 18.
        QTest::newRow("customer order: Delete Item to a total of 18 digits")
            << Prepare(newCustomerOrder) << "txtCPP" << kTenToTwenty << "CmdDeleteItem"
            << "The Cost Per Plate is too large a number." << "txtCPP";
        // 123456789 x 100000001 has 17 digits, though each has 9.
        QTest::newRow("customer invoice: a cost figure of 17 digits")
            << Prepare(newCustomerInvoice) << "txtMinPpl" << "100000001" << "CmdSave"
            << "The cost for Min People is too large a number." << "txtMinPpl";

        const struct {
            const char *name;
            Prepare prepare;
        } suppliers[] = {{"order", newSupplierOrder}, {"invoice", newSupplierInvoice}};
        for (const auto &w : suppliers) {
            QTest::addRow("supplier %s: 400 nines in Quantity Ordered", w.name)
                << w.prepare << "TxtQuantityOrdered" << kNines400 << "CmdAddIgr"
                << "The Quantity Ordered is too large a number." << "TxtQuantityOrdered";
            // The order's rate box takes 4 characters.
            if (w.prepare == Prepare(newSupplierInvoice))
                QTest::addRow("supplier %s: 20 digits in Rate", w.name)
                    << w.prepare << "TxtRate" << kTwentyDigits << "CmdAddIgr"
                    << "The Rate is too large a number." << "TxtRate";
            QTest::addRow("supplier %s: Add Ingredient onto 16 digits", w.name)
                << w.prepare << "TxtEstimatedAmount" << "1000000000000001" << "CmdAddIgr"
                << "The Estimated Amount is too large a number." << "TxtEstimatedAmount";
            // 12345678901234 x 9999 has 18 digits.
            QTest::addRow("supplier %s: a line total of 18 digits", w.name)
                << w.prepare << "TxtQuantityOrdered" << "12345678901234" << "CmdAddIgr"
                << "The Estimated Amount is too large a number." << "TxtEstimatedAmount";
            QTest::addRow("supplier %s: Delete Ingredient to a total of 18 digits", w.name)
                << w.prepare << "TxtEstimatedAmount" << kTenToTwenty << "CmdDeleteIgr"
                << "The Estimated Amount is too large a number." << "TxtEstimatedAmount";
            QTest::addRow("supplier %s: Save with 20 digits", w.name)
                << w.prepare << "TxtEstimatedAmount" << kTwentyDigits << "CmdSave"
                << "The Estimated Amount is too large a number." << "TxtEstimatedAmount";
            QTest::addRow("supplier %s: Save past a double's range", w.name)
                << w.prepare << "TxtEstimatedAmount" << "1e309" << "CmdSave"
                << "The Estimated Amount is too large a number." << "TxtEstimatedAmount";
        }
    }
    void stepRefused()
    {
        QFETCH(Prepare, prepare);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, step);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        std::unique_ptr<WindowFixture> f = prepare();
        QVERIFY(f);
        QVERIFY(f->responder.boxes().isEmpty());
        // The other factor of a product that cannot be held.
        if (text == QLatin1String("100000001"))
            f->setText("txtCPP", "123456789");
        if (text == QLatin1String("12345678901234"))
            f->setText("TxtRate", "9999");
        if (step == QLatin1String("CmdAddIgr") && f->text("TxtQuantityOrdered").isEmpty())
            f->setText("TxtQuantityOrdered", "3");
        if (step == QLatin1String("CmdAddIgr") && f->text("TxtRate").isEmpty())
            f->setText("TxtRate", "7");
        f->setText(box, text);
        const QList<QStringList> before = everyRow(*f);
        const QList<QStringList> lines = f->rows("LstOrderChild");
        const QString amountBox =
            step.endsWith(QLatin1String("Igr")) ? "TxtEstimatedAmount" : "txtCPP";
        const QString amount = f->text(amountBox);
        // An item or raw material not among the lines yet: Vada, Dal.
        if (step == QLatin1String("CmdAddItem")) {
            testing::chooseEntry(*f, f->control("CboMnuCategory") ? "CboMnuCategory"
                                                                  : "CboMenuCategory",
                                 0);
            f->clickRow("LstItemName", 2);
        }
        if (step == QLatin1String("CmdAddIgr"))
            f->clickRow("LstIngredientName", 0);
        if (step.startsWith(QLatin1String("CmdDelete"))) {
            // The invoice's item buttons come on with a click in the item list.
            f->clickRow(f->control("LstItemName") ? "LstItemName" : "LstIngredientName", 0);
            f->clickRow("LstOrderChild", 0);
        }
        f->responder.expect(MsgAnswer::Ok);
        f->click(step);
        QCOMPARE(f->responder.texts(), QStringList{message});
        QCOMPARE(f->responder.unexpected(), 0);
        QCOMPARE(f->focused(), focus);
        QCOMPARE(everyRow(*f), before);
        QCOMPARE(f->rows("LstOrderChild"), lines);
        QCOMPARE(f->text(box), text);
        if (step != QLatin1String("CmdSave"))
            QCOMPARE(f->text(amountBox), amount);
        QCOMPARE(f->control<QAbstractButton>("CmdSave")->isEnabled(), true);
    }

    // The cost figures: exact products shown plainly; a product that cannot be held
    // (too many digits, or past a double's range, or a factor that is) shows nothing.
    void costFigures_data()
    {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("perPlate");
        QTest::addColumn<QString>("people");
        QTest::addColumn<QString>("figure");
        for (const Prepare prepare : {Prepare(newCustomerOrder), Prepare(newCustomerInvoice)}) {
            const char *name = prepare == Prepare(newCustomerOrder) ? "order" : "invoice";
            QTest::addRow("%s: whole", name) << prepare << "250" << "40" << "10000";
            QTest::addRow("%s: fifteen digits", name)
                << prepare << "12345678" << "10000001" << "123456792345678";
            QTest::addRow("%s: seventeen digits", name)
                << prepare << "123456789" << "100000001" << "";
            QTest::addRow("%s: 400 nines", name) << prepare << "250" << kNines400 << "";
            QTest::addRow("%s: twenty digits", name) << prepare << "2" << kTwentyDigits << "";
            QTest::addRow("%s: 1e300 squared", name) << prepare << "1e300" << "1e300" << "";
        }
    }
    void costFigures()
    {
        QFETCH(Prepare, prepare);
        QFETCH(QString, perPlate);
        QFETCH(QString, people);
        QFETCH(QString, figure);
        std::unique_ptr<WindowFixture> f = prepare();
        QVERIFY(f);
        f->setText("txtCPP", perPlate);
        f->setText("txtMinPpl", people);
        f->setText("txtMaxPpl", "3");
        QCOMPARE(f->control<QLabel>("lblCostMin")->text(), figure);
        QCOMPARE(f->control<QLabel>("lblCostMax")->text(), core::heldProduct("3", perPlate));
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // A stored line whose total cannot be held shows an empty total, the other lines
    // their totals.
    void storedLineTotals()
    {
        testing::SupplierFixture c{{"&Transaction", "Supplier &Order"}};
        c.start();
        seedSuppliers(c);
        c.addOrder(23, 5, {{6, 123456789, 100000001}, {2, 4, 12.5}}, 50);
        QVERIFY(c.show());
        c.f->click("cmdUpdate");
        c.f->type("TxtOrderNo", "23");
        c.f->tab();
        QCOMPARE(c.f->rows("LstOrderChild"),
                 (QList<QStringList>{{"Rice", "100000001", "123456789", "", "6"},
                                     {"Dal", "12.5", "4", "50", "2"}}));
        QVERIFY(c.f->responder.boxes().isEmpty());
    }
};

QTEST_MAIN(TestNumberLimits)
#include "tst_numberlimits.moc"
