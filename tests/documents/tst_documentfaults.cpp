// The order and invoice windows' Save (adding, changing and deleting) over a disk that
// fails at each point in turn: the window says so and stays with what was typed, the file
// keeps its rows, and a later Save stores exactly what a Save on a sound disk stores.
#include "customer/CustomerFixture.h"
#include "supplier/SupplierFixture.h"

#include "core/storage/Text.h"
#include "documents/HeaderLinesWindow.h"
#include "platform/DatePicker.h"
#include "platform/ReportList.h"
#include "support/FaultRun.h"
#include "support/FaultVfs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using testing::WindowFixture;

namespace {

// Seeds a fresh program folder, opens a window from the menu and fills it up to the
// press on Save; returns the fixture, its window open and editing.
using Prepare = std::unique_ptr<WindowFixture> (*)();

void setDate(WindowFixture &f, const char *picker, const char *stored)
{
    f.control<platform::DatePicker>(picker)->setValue(core::parseStoredDate(stored));
}

// Besides the fixture's own, 30 more menu items among the starters.
void seedMenu(testing::CustomerFixture &c)
{
    c.seed();
    core::Db &db = c.f->folder.db();
    db.transaction([&] {
        for (int item = 100; item < 130; ++item)
            db.execute("INSERT INTO Menu VALUES (?, ?, ?, 1)",
                       {item, QStringLiteral("Dish %1").arg(item), item});
    });
}

// A new customer order with a line for each of the 33 starters.
std::unique_ptr<WindowFixture> newCustomerOrder()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "O&rder"}};
    c.start();
    seedMenu(c);
    if (!c.show())
        return {};
    c.f->click("cmdAdd");
    c.choose("CboCustName", 1);
    c.f->setText("TxtDeliveryAddress", "7 Lake View");
    c.choose("CboMnuCategory", 0);
    for (int row = 0; row < 33; ++row) {
        c.f->clickRow("LstItemName", row);
        c.f->click("CmdAddItem");
    }
    c.f->setText("txtMinPpl", "50");
    c.f->setText("txtMaxPpl", "80");
    setDate(*c.f, "DTOrder", "2024-05-06 07:08:09");
    setDate(*c.f, "DTDelivery", "2024-05-20 19:30:00");
    return std::move(c.f);
}

// A stored customer order loaded for Update: its first line removed, a dozen added.
std::unique_ptr<WindowFixture> customerOrderUpdate()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "O&rder"}};
    c.start();
    seedMenu(c);
    c.addOrder(4, 3, {20});
    c.addOrder(5, 8, {10, 11, 12});
    if (!c.show())
        return {};
    c.f->click("cmdUpdate");
    c.f->type("TxtOrderNo", "5");
    c.f->tab();
    c.f->clickRow("LstOrderChild", 0);
    c.f->click("CmdDeleteItem");
    c.addItem("CboMnuCategory", 1, 0);
    c.choose("CboMnuCategory", 0);
    for (int row = 3; row < 14; ++row) {
        c.f->clickRow("LstItemName", row);
        c.f->click("CmdAddItem");
    }
    return std::move(c.f);
}

// A new customer invoice for an open order of five lines, which it marks invoiced.
std::unique_ptr<WindowFixture> newCustomerInvoice()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "&Invoice"}};
    c.start();
    c.seed();
    c.addOrder(1, 5, {10, 11, 12, 20, 21}, 150);
    c.addOrder(2, 3, {20}, 200, true);
    c.addOrder(3, 8, {11}, 100);
    if (!c.show())
        return {};
    c.f->click("cmdAdd");
    c.choose("CboOrderNo", 0);
    c.f->setText("txtMinPpl", "80");
    c.f->setText("txtMaxPpl", "100");
    setDate(*c.f, "DTPicker1", "2024-06-01 09:00:07");
    return std::move(c.f);
}

// A stored supplier order loaded for Update: two lines added, its first removed.
std::unique_ptr<WindowFixture> supplierOrderUpdate()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Order"}};
    c.start();
    c.addOrder(5, 8, {{1, 2, 10}, {2, 3, 5}}, 35, true);
    c.addOrder(6, 3, {{4, 1, 1}}, 1);
    if (!c.show())
        return {};
    c.f->click("cmdUpdate");
    c.f->type("TxtOrderNo", "5");
    c.f->tab();
    c.addLine(2, "4", "6");
    c.addLine(3, "1000", "9999");
    c.f->clickRow("LstOrderChild", 0);
    c.f->click("CmdDeleteIgr");
    return std::move(c.f);
}

// A new supplier invoice for an open order, a line added to the order's, which it marks.
std::unique_ptr<WindowFixture> newSupplierInvoice()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Invoice"}};
    c.start();
    c.addOrder(4, 8, {{1, 2, 10}, {2, 3, 5}}, 40);
    c.addOrder(6, 5, {{4, 1, 7}}, 7);
    c.addOrder(8, 3, {{3, 1, 1}}, 1, true);
    if (!c.show())
        return {};
    c.f->click("cmdAdd");
    c.retype("CboOrderNo", "4");
    c.f->click("LstOrderChild");
    c.addLine(3, "2", "12345");
    setDate(*c.f, "DTPicker1", "2024-06-07 08:09:10");
    return std::move(c.f);
}

// Delete mode, the record's number typed and the box left, so that the record is shown.
void loadForDelete(WindowFixture &f, const char *numberBox, const char *number)
{
    f.click("cmdDelete");
    f.type(numberBox, number);
    f.tab();
}

// A stored customer order of three lines, between two others, loaded for Delete.
std::unique_ptr<WindowFixture> customerOrderDelete()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "O&rder"}};
    c.start();
    c.seed();
    c.addOrder(9, 5, {11});
    c.addOrder(5, 3, {10, 11, 12});
    c.addOrder(4, 8, {20});
    if (!c.show())
        return {};
    loadForDelete(*c.f, "TxtOrderNo", "5");
    return std::move(c.f);
}

// A stored customer invoice of two lines, beside another, loaded for Delete.
std::unique_ptr<WindowFixture> customerInvoiceDelete()
{
    testing::CustomerFixture c{{"&Transaction", "Cus&tomer", "&Invoice"}};
    c.start();
    c.seed();
    c.addOrder(1, 5, {10, 11}, 150, true);
    c.addOrder(3, 8, {20}, 200, true);
    c.addInvoice(8, 3, 8, {20});
    c.addInvoice(6, 1, 5, {10, 11});
    if (!c.show())
        return {};
    loadForDelete(*c.f, "TxtInvoiceNo", "6");
    return std::move(c.f);
}

// A stored supplier order of two lines, beside another, loaded for Delete.
std::unique_ptr<WindowFixture> supplierOrderDelete()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Order"}};
    c.start();
    c.addOrder(6, 1, {{4, 1, 1}}, 1);
    c.addOrder(5, 3, {{1, 2, 10}, {2, 3, 5}}, 35);
    if (!c.show())
        return {};
    loadForDelete(*c.f, "TxtOrderNo", "5");
    return std::move(c.f);
}

// A stored supplier invoice of two lines, beside another, loaded for Delete.
std::unique_ptr<WindowFixture> supplierInvoiceDelete()
{
    testing::SupplierFixture c{{"&Transaction", "Supplier &Invoice"}};
    c.start();
    c.addOrder(4, 3, {{1, 2, 10}, {2, 3, 5}}, 35, true);
    c.addOrder(6, 1, {{4, 1, 1}}, 1, true);
    c.addInvoice(9, 6, 1, {{4, 1, 1}}, 1);
    c.addInvoice(7, 4, 3, {{1, 2, 10}, {2, 3, 5}}, 35);
    if (!c.show())
        return {};
    loadForDelete(*c.f, "TxtInvoiceNo", "7");
    return std::move(c.f);
}

struct Case {
    const char *name;
    Prepare prepare;
    bool deleting = false; // Save asks the delete question first
};
const QList<Case> kCases{
    {"new customer order of 33 lines", newCustomerOrder},
    {"customer order Update rewriting its lines", customerOrderUpdate},
    {"new customer invoice marking its order", newCustomerInvoice},
    {"supplier order Update rewriting its lines", supplierOrderUpdate},
    {"new supplier invoice marking its order", newSupplierInvoice},
    {"customer order deleted with its lines", customerOrderDelete, true},
    {"customer invoice deleted with its lines", customerInvoiceDelete, true},
    {"supplier order deleted with its lines", supplierOrderDelete, true},
    {"supplier invoice deleted with its lines", supplierInvoiceDelete, true},
};

// Presses Save, answering the delete question with Yes when it comes, and a failure's
// box with OK.
void pressSave(WindowFixture &f, bool deleting)
{
    f.responder.dropPending();
    if (deleting)
        f.responder.expect(platform::MsgAnswer::Yes);
    f.responder.expect(platform::MsgAnswer::Ok);
    f.click("CmdSave");
}

QString modeOf(const WindowFixture &f)
{
    const auto *window = qobject_cast<documents::HeaderLinesWindow *>(f.window());
    return window ? window->mode() : QStringLiteral("<no window>");
}

// A control's name, or for a part of one (a drop-down's or a date's box) the control's.
QString nameOf(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

// What the window shows: every box's, drop-down's and label's text, the drop-downs'
// entries and every list's rows.
QStringList contents(const WindowFixture &f)
{
    QStringList shown;
    QWidget *window = f.window();
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        shown << nameOf(box) + QLatin1Char('=') + box->text();
    for (const QComboBox *combo : window->findChildren<QComboBox *>())
        shown << nameOf(combo) + QStringLiteral(" entries ") +
                     f.entries(combo->objectName()).join('|');
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown << nameOf(label) + QLatin1Char('=') + label->text();
    for (const platform::ReportList *list : window->findChildren<platform::ReportList *>())
        for (const QStringList &row : f.rows(list->objectName()))
            shown << list->objectName() + QLatin1Char(':') + row.join('|');
    return shown;
}

} // namespace

class TestDocumentFaults : public QObject
{
    Q_OBJECT
private slots:
    void saveOverAFailingDisk_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("code");
        for (int which = 0; which < kCases.size(); ++which)
            for (const auto &[name, call, code] : testing::FaultVfs::kinds())
                QTest::addRow("%s, %s", kCases.at(which).name, name) << which << int(call) << code;
    }
    void saveOverAFailingDisk()
    {
        QFETCH(int, which);
        QFETCH(int, call);
        QFETCH(int, code);
        const Prepare prepare = kCases.at(which).prepare;
        const bool deleting = kCases.at(which).deleting;
        // Made before the fixtures, so that every connection of the program goes through it.
        testing::FaultVfs vfs;

        // What a Save on a sound disk stores, from the same window filled alike.
        QStringList expected;
        {
            const std::unique_ptr<WindowFixture> f = prepare();
            QVERIFY(f && f->window());
            const QString path = f->folder.databasePath();
            const QStringList before = testing::everyRow(path);
            QVERIFY(f->responder.boxes().isEmpty());
            pressSave(*f, deleting);
            QCOMPARE(f->responder.texts(),
                     deleting ? QStringList{testing::kDeleteQuestion} : QStringList());
            QCOMPARE(modeOf(*f), QString());
            expected = testing::everyRow(path);
            QVERIFY(expected != before);
        }

        const std::unique_ptr<WindowFixture> f = prepare();
        QVERIFY(f && f->window());
        const QString path = f->folder.databasePath();
        const QString mode = modeOf(*f);
        QVERIFY(!mode.isEmpty());
        const QStringList typed = contents(*f);
        QStringList wrong;
        // A Save that failed says so in an OK box naming the file, and leaves the window
        // in its mode with what was typed; one that succeeded returns to the default mode
        // (a list refill after it may still meet a failure of its own, and says so).
        const auto save = [&] {
            const qsizetype before = f->responder.boxes().size();
            pressSave(*f, deleting);
            const bool shown = f->responder.boxes().size() > before;
            if (modeOf(*f).isEmpty())
                return true;
            if (!shown)
                wrong << QStringLiteral("a failed Save showed no message");
            else if (!f->responder.last().text.contains(path) ||
                     f->responder.last().buttons != platform::MsgButtons::Ok)
                wrong << QStringLiteral("a message without the file or OK: ") +
                             f->responder.last().text;
            if (modeOf(*f) != mode)
                wrong << QStringLiteral("after a failed Save the mode is ") + modeOf(*f);
            if (const QStringList now = contents(*f); now != typed)
                wrong << QStringLiteral("after a failed Save the window shows ") + now.join(", ");
            return false;
        };
        const testing::FaultRunOutcome outcome =
            testing::runUnderFaults(vfs, path, testing::FaultVfs::Call(call), code, save);
        QCOMPARE(testing::runMismatch(outcome, wrong), QString());
        QCOMPARE(testing::everyRow(path), expected);
    }
};

QTEST_MAIN(TestDocumentFaults)
#include "tst_documentfaults.moc"
