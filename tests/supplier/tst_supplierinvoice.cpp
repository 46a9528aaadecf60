// The supplier invoice window, opened through the main window's menu against a fresh database.
#include "core/storage/Lookups.h"
#include "SupplierFixture.h"

#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "documents/HeaderLinesWindow.h"
#include "platform/DatePicker.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/Print.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QtTest>

using platform::MsgAnswer;
using platform::MsgIcon;
using testing::kAlreadyPresent;
using testing::kDeleteQuestion;
using testing::kNoLine;
using testing::kNoRecord;

namespace {
const QStringList kMenu{"&Transaction", "Supplier &Invoice"};
const QString kInsufficient = QStringLiteral("Insufficient Data!!! Plz Enter Rate And Quantity");
// The column order here is the order of the expected rows in the tests: number, order, supplier,
// date, amount.
const char *const kHeader = "SELECT InvoiceNo, SuppOrderNo, SupplierId, InvoiceDate, "
                            "EstimatedAmount FROM SuppInvoice ORDER BY InvoiceNo";
// Sorting by rowid returns the lines in the order they were written, so comparing with a list
// checks their sequence too. Quantity comes before rate here, while the window's list shows the
// rate first.
const char *const kLines = "SELECT InvoiceNo, Quantity, RatePerKg, IngredientNo FROM "
                           "SuppInvOrdChild ORDER BY rowid";
const char *const kMarks = "SELECT SuppOrderNo, InvoiceDone FROM SupplierOrder ORDER BY 1";
const QString kNoSupplier = QStringLiteral("No supplier is called \"%1\", so nothing was saved.");
const QString kNoOrder =
    QStringLiteral("No supplier order has the number \"%1\", so nothing was saved.");
} // namespace

// One fixture object serves the whole class, but init and cleanup run around each data row, so
// every row starts with a fresh database and no window open.
class TestSupplierInvoice : public QObject
{
    Q_OBJECT
    testing::SupplierFixture c{kMenu};

    // Valid between init and cleanup, while the fixture holds a WindowFixture.
    testing::WindowFixture *f() { return c.f.get(); }
    // Needs the window to be shown first, as the cast result is used directly. The tests expect
    // "ADD", "Update" or "Delete" while a record is being edited, and an empty string when none
    // is.
    QString mode() const
    {
        return qobject_cast<documents::HeaderLinesWindow *>(c.f->window())->mode();
    }
    // Orders 4 (second Mehta, amount typed by hand), 6 (Kumar), 8 (invoiced).
    void seedOrders()
    {
        // The lines add up to 2 x 10 + 3 x 5 = 35, but the stored amount is 40. The gap lets the
        // tests tell an amount copied from the order from one recomputed from its lines.
        c.addOrder(4, 8, {{1, 2, 10}, {2, 3, 5}}, 40);
        c.addOrder(6, 5, {{4, 1, 7}}, 7);
        c.addOrder(8, 3, {{3, 1, 1}}, 1, true);
    }
    // Types into the order box and leaves it for the lines list.
    void chooseOrder(const QString &typed)
    {
        // retype leaves the focus in the order box; the click on the list then takes it away, and
        // it is leaving the box that makes the window look the order up.
        c.retype("CboOrderNo", typed);
        f()->click("LstOrderChild");
    }
    // Update (or Delete), the invoice number typed and the box left.
    void load(const char *button, const QString &number)
    {
        // The lookup runs when the number box loses the focus, so the Tab at the end is what
        // brings the invoice onto the window.
        f()->click(button);
        f()->type("TxtInvoiceNo", number);
        f()->tab();
    }
    // Add, order 4 chosen, Oil 2 x 12345 added, the date set, saved.
    void saveNewInvoice()
    {
        // The amount becomes 40 from the order plus 2 x 12345 = 24690 for the added line, 24730 in
        // all. Row 3 of the raw materials is number 4, stored as "Oil " with a blank.
        f()->click("cmdAdd");
        chooseOrder("4");
        c.addLine(3, "2", "12345");
        // A fixed date replaces whatever the picker holds, so that the stored and the printed date
        // can be compared exactly.
        f()->control<platform::DatePicker>("DTPicker1")
            ->setValue(core::parseStoredDate("2024-06-07 08:09:10"));
        f()->click("CmdSave");
    }
    // The same button saves and deletes; its caption follows the mode, "&Delete" while deleting
    // and "&Save" again afterwards.
    QString saveCaption() const { return c.f->control<QAbstractButton>("CmdSave")->text(); }

private slots:
    void init() { c.start(); }
    // Runs after a failed test as well, so previews and windows do not reach the next one. The
    // previews are closed while the fixture still exists.
    void cleanup()
    {
        testing::SupplierFixture::closePreviews();
        c.f.reset();
    }

    // A fixed window with neither minimise nor maximise button; the open orders listed.
    void opening()
    {
        // The orders have to be stored before the window opens, because it reads its list of open
        // orders at that moment. Order 8 is invoiced and so is missing from the entries checked
        // below.
        seedOrders();
        QVERIFY(c.show());
        QWidget *w = f()->window();
        QCOMPARE(w->windowTitle(), QStringLiteral("SupplierInvoice"));
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(!frame->isMaximized());
        // Equal minimum and maximum sizes are what make a Qt window impossible to resize.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f()->entries("CboOrderNo"), (QStringList{"4", "6"}));
        QCOMPARE(f()->text("CboOrderNo"), QString());
        QVERIFY(f()->control<QLineEdit>("TxtInvoiceNo")->isReadOnly());
        QCOMPARE(f()->rows("LstIngredientName").size(), 4);
        for (const char *off : {"CmdSave", "cmdCancel", "CmdAddIgr", "TxtInvoiceNo",
                                "CboOrderNo", "TxtName", "TxtRate", "TxtEstimatedAmount"})
            QVERIFY2(!c.enabled(off), off);
        QVERIFY(c.enabled("CmdSearch"));
    }

    // Add, the focus in the date picker: Shift+Tab reaches the order box; the empty name
    // box, after the date, is not in the way.
    void shiftTabFromTheDateReachesTheOrder()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        QCOMPARE(mode(), QStringLiteral("ADD"));
        f()->control("DTPicker1")->setFocus(Qt::TabFocusReason);
        // Lets focus moves still waiting in the event queue finish, so that the key goes to the
        // widget that really has the focus.
        QApplication::processEvents();
        // sendKeyEvent takes the key's text as an argument, so the Backtab arrives carrying a tab
        // character, and a box that filters typed text gets to see it.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Backtab,
                            QStringLiteral("\t"), Qt::ShiftModifier);
        QCOMPARE(f()->focused(), QStringLiteral("CboOrderNo"));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    // Add, then keys only from the date picker: Tab to the name, typed, on into the raw
    // materials, quantity and rate, Tab to Add Ingredient and Enter add the highlighted
    // first row.
    void keyboardLine()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        QCOMPARE(mode(), QStringLiteral("ADD"));
        // Where Alt+A leaves the focus of a freshly opened window.
        f()->control("DTPicker1")->setFocus(Qt::TabFocusReason);
        c.press(Qt::Key_Tab);
        QCOMPARE(f()->focused(), QStringLiteral("TxtName"));
        QTest::keyClicks(QApplication::focusWidget(), "Ravi");
        // tabToLine leaves the first raw material highlighted and types into the two boxes that
        // follow it, so the 2 must land in the quantity and 12345 in the rate. The focus it
        // returns proves that the next Tab stop is the button.
        QCOMPARE(c.tabToLine("2", "12345"), QStringLiteral("CmdAddIgr"));
        c.press(Qt::Key_Return);
        // The columns are name, rate, quantity, cost and raw material number; the cost is 2 x
        // 12345 = 24690.
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Rice", "12345", "2", "24690", "1"}}));
        QVERIFY(f()->responder.texts().isEmpty());
    }

    // The window keeps its fixed size, and a chosen order's lines show every column
    // whole, the total cost included, without scrolling.
    void linesShowEveryColumn()
    {
        seedOrders();
        QVERIFY(c.show());
        f()->click("cmdAdd");
        chooseOrder("4");
        auto *lines = f()->control<platform::ReportList>("LstOrderChild");
        QCOMPARE(lines->rowCount(), 2);
        int right = 0;
        // Four columns are summed: name, rate, quantity and cost. The raw material number in the
        // fifth is left out, so it need not fit.
        for (int column = 0; column < 4; ++column)
            right += lines->columnWidth(column);
        QVERIFY2(right <= lines->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(right).arg(lines->viewport()->width())));
        QWidget *frame = f()->window()->parentWidget();
        // The frame may exceed the window inside it by 19 pixels at most.
        QVERIFY(frame->width() - f()->window()->width() < 20);
    }

    // A largest of 0 stores no invoice at all, which gives the empty table; the proposal is
    // otherwise the largest number plus one.
    void addNumber_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("empty table") << 0 << "1";
        QTest::newRow("41") << 41 << "42";
    }
    // The stored invoice has no lines and names an order that does not exist, since its number is
    // what counts here. The proposed number cannot be edited, as its box stays disabled.
    void addNumber()
    {
        QFETCH(int, largest);
        QFETCH(QString, proposed);
        if (largest)
            c.addInvoice(largest, 1, 3, {}, 1);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        QCOMPARE(f()->text("TxtInvoiceNo"), proposed);
        QVERIFY(!c.enabled("TxtInvoiceNo"));
        for (const char *on : {"CboOrderNo", "TxtName", "TxtQuantityOrdered", "CmdSave"})
            QVERIFY2(c.enabled(on), on);
    }

    // Leaving the order box in "ADD": what is copied and what is said.
    void chooseOrder_data()
    {
        // Each row types its entries in turn, leaving the box after each, and then states what the
        // window shows. focusKept means that leaving was refused and the focus went back to the
        // order box.
        QTest::addColumn<QStringList>("typed"); // one after the other
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("focusKept");
        QTest::newRow("4") << QStringList{"4"} << QStringList() << "Mehta" << "40" << 2 << false;
        QTest::newRow("4 then 6") << QStringList{"4", "6"} << QStringList() << "Kumar" << "7" << 1 << false;
        // "08" is read as number 8. That order is invoiced and not in the list, yet typing its
        // number still copies it.
        QTest::newRow("an invoiced order") << QStringList{"08"} << QStringList() << "Mehta" << "1" << 1 << false;
        QTest::newRow("0") << QStringList{"0"} << QStringList() << "" << "" << 0 << false;
        // Letters behave as 0 does: nothing is copied, nothing is said and the focus may go.
        QTest::newRow("letters") << QStringList{"abc"} << QStringList() << "" << "" << 0 << false;
        QTest::newRow("empty") << QStringList{" "} << QStringList{"Please Select Order No"} << "" << "" << 0 << true;
        // The failed lookup of 99 must not clear the name, amount and two lines that order 4
        // brought in before.
        QTest::newRow("a miss keeps 4") << QStringList{"4", "99"} << QStringList{kNoRecord} << "Mehta" << "40" << 2 << true;
        // 4.5 is not cut down to 4; it counts as a number that no order has.
        QTest::newRow("4.5") << QStringList{"4.5"} << QStringList{kNoRecord} << "" << "" << 0 << true;
    }
    void chooseOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(int, lines);
        QFETCH(bool, focusKept);
        seedOrders();
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // Set before the order is chosen and compared at the end: choosing must not put the
        // order's own date, 2024-03-01, in its place.
        const QDateTime date = core::parseStoredDate("2024-06-07 08:09:10");
        f()->control<platform::DatePicker>("DTPicker1")->setValue(date);
        for (const QString &text : typed)
            chooseOrder(text);
        QCOMPARE(f()->responder.texts(), messages);
        if (!messages.isEmpty())
            QCOMPARE(f()->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f()->text("TxtName"), name);
        QCOMPARE(f()->text("TxtEstimatedAmount"), amount);
        QCOMPARE(f()->rows("LstOrderChild").size(), lines);
        QCOMPARE(f()->focused(), focusKept ? QStringLiteral("CboOrderNo") : QStringLiteral("LstOrderChild"));
        QCOMPARE(f()->control<platform::DatePicker>("DTPicker1")->value(), date);
        // After a successful copy the box shows the plain number, so the typed "08" must now read
        // "8". The rows that copy nothing are left out.
        if (messages.isEmpty() && lines)
            QCOMPARE(f()->text("CboOrderNo"), QString::number(core::leadingNumber(typed.last())));
        // The costs are 2 x 10 = 20 and 3 x 5 = 15, together 35, while the amount box shows the
        // order's stored 40.
        if (typed == QStringList{"4"})
            QCOMPARE(f()->rows("LstOrderChild"),
                     (QList<QStringList>{{"Rice", "10", "2", "20", "1"}, {"Dal", "5", "3", "15", "2"}}));
    }

    // Outside "ADD" the order box copies nothing; Cancel is exempt from the checks.
    void orderBoxOutsideAdd()
    {
        seedOrders();
        QVERIFY(c.show());
        f()->click("cmdUpdate");
        chooseOrder("4");
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        f()->click("cmdCancel");
        f()->click("cmdAdd");
        // In "ADD" an empty order box normally brings up a message when it is left. Here it is
        // left for Cancel, so no message may appear.
        c.retype("CboOrderNo", "");
        f()->click("cmdCancel");
        QVERIFY(f()->responder.boxes().isEmpty());
        QCOMPARE(mode(), QString());
    }

    // Copied lines and added ones alike: no rate limit, this window's message.
    void addLines()
    {
        seedOrders();
        QVERIFY(c.show());
        f()->click("cmdAdd");
        chooseOrder("4");
        // Rice is already among the lines copied from order 4, so adding it again is refused. The
        // quantity of 3 stays in its box, and emptying the rate alone then leads to the second
        // message.
        f()->clickRow("LstIngredientName", 0);
        f()->type("TxtQuantityOrdered", "3");
        f()->type("TxtRate", "5");
        f()->click("CmdAddIgr");
        QCOMPARE(f()->responder.texts(), QStringList{kAlreadyPresent});
        f()->setText("TxtRate", "");
        f()->click("CmdAddIgr");
        QCOMPARE(f()->responder.last().text, kInsufficient);
        QCOMPARE(f()->responder.last().icon, MsgIcon::None);
        f()->setText("TxtQuantityOrdered", "");
        c.addLine(3, "2", "12345");
        // The list shows "Oil" although the name is stored with a blank at its end.
        QCOMPARE(f()->rows("LstOrderChild").last(), (QStringList{"Oil", "12345", "2", "24690", "4"}));
        // The new cost is added to the amount shown, 40 + 24690 = 24730; a fresh sum of the lines
        // would give 24725. Deleting the Rice line below takes its 20 off again, leaving 24710.
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("24730"));
        f()->clickRow("LstOrderChild", 0);
        f()->click("CmdDeleteIgr");
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("24710"));
    }

    // Letters and blanks only; a blank name may not be left while a number is shown.
    void nameBox()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // The digits are dropped one by one as they are typed, while the blank before the 3 stays,
        // so the result ends in a blank.
        f()->type("TxtName", "Me1h2ta 3");
        QCOMPARE(f()->text("TxtName"), QStringLiteral("Mehta "));
        c.retype("TxtName", "   ");
        f()->tab();
        QCOMPARE(f()->responder.texts(), QStringList{"Please Enter Supplier Name "});
        QCOMPARE(f()->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f()->focused(), QStringLiteral("TxtName"));
        f()->click("cmdCancel");
        // Still the one message from before: Cancel leaves the blank name without raising it a
        // second time.
        QCOMPARE(f()->responder.boxes().size(), 1);
    }

    // Invoice 3 is on the window before the typing starts. An empty box and 0 count as no request,
    // a miss says so, and 003 finds invoice 3 again; in all four cases its data has to be there
    // afterwards.
    void lookup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("shown"); // invoice 3 shown afterwards
        QTest::newRow("empty") << "" << QStringList() << true;
        QTest::newRow("0") << "0" << QStringList() << true;
        QTest::newRow("a miss keeps what is shown") << "99" << QStringList{kNoRecord} << true;
        QTest::newRow("003") << "003" << QStringList() << true;
    }
    void lookup()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(bool, shown);
        seedOrders();
        // The lines cost 5 x 12 = 60 and 1.5 x 40 = 60, together 120, but 555 is stored, so the
        // check below proves that the stored amount is shown. Dal is stored before Rice to show
        // that the lines keep their order.
        c.addInvoice(3, 4, 8, {{2, 5, 12}, {1, 1.5, 40}}, 555, "2024-04-02 11:12:13");
        QVERIFY(c.show());
        load("cmdUpdate", "3");
        QVERIFY(f()->responder.boxes().isEmpty());
        c.retype("TxtInvoiceNo", typed);
        f()->tab();
        QCOMPARE(f()->responder.texts(), messages);
        // The box keeps the text as typed, "003" included; it is not rewritten to the number
        // found.
        QCOMPARE(f()->text("TxtInvoiceNo"), typed);
        if (!messages.isEmpty())
            QCOMPARE(f()->focused(), QStringLiteral("TxtInvoiceNo"));
        QCOMPARE(!f()->rows("LstOrderChild").isEmpty(), shown);
        QCOMPARE(f()->text("TxtName"), QStringLiteral("Mehta"));
        QCOMPARE(f()->text("CboOrderNo"), QStringLiteral("4"));
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("555"));
        QCOMPARE(f()->control<platform::DatePicker>("DTPicker1")->value(),
                 core::parseStoredDate("2024-04-02 11:12:13"));
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Dal", "12", "5", "60", "2"}, {"Rice", "40", "1.5", "60", "1"}}));
    }

    // emptied names the control left without content, and the message is the one Save must answer
    // with. The two delete rows show that the number and the order are checked in that mode too.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("number") << "cmdAdd" << "TxtInvoiceNo" << "Plz Enter InvoiceNo.";
        QTest::newRow("order") << "cmdAdd" << "CboOrderNo" << "Plz Select OrderNo.";
        QTest::newRow("name") << "cmdAdd" << "TxtName" << "Plz enter SupplierName";
        QTest::newRow("lines") << "cmdAdd" << "LstOrderChild" << kNoLine;
        QTest::newRow("amount") << "cmdAdd" << "TxtEstimatedAmount" << "Plz Enter Estimated Amount";
        QTest::newRow("delete: number") << "cmdDelete" << "TxtInvoiceNo" << "Plz Enter InvoiceNo.";
        QTest::newRow("delete: order") << "cmdDelete" << "CboOrderNo" << "Plz Select OrderNo.";
    }
    void saveChecks()
    {
        QFETCH(QString, button);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        seedOrders();
        QVERIFY(c.show());
        f()->click(button);
        // Order 4 fills the window, and then one control is emptied directly, without typing. The
        // number box is disabled in "ADD", so typing could not reach it.
        if (button == "cmdAdd") {
            chooseOrder("4");
            if (emptied == "LstOrderChild")
                f()->control<platform::ReportList>("LstOrderChild")->clear();
            else if (emptied == "CboOrderNo")
                f()->control<QComboBox>("CboOrderNo")->setEditText("");
            else
                f()->setText(emptied, "");
        } else if (emptied != "TxtInvoiceNo") {
            // Number 0 gets past the check for an empty number without loading an invoice, so Save
            // goes on to the order box, which is still empty.
            f()->type("TxtInvoiceNo", "0");
        }
        // Puts the focus in a list first, so that Save is not pressed from an emptied box whose
        // own leaving message would add to the one expected.
        f()->control("LstIngredientName")->setFocus();
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{message});
        QCOMPARE(f()->responder.last().icon, MsgIcon::None);
        QCOMPARE(f()->focused(), QStringLiteral("CmdSave"));
        QVERIFY(c.enabled("CmdSave"));
        QVERIFY(c.stored(kHeader).isEmpty());
    }

    // A new invoice for order 4 stores the order's own supplier of two of one name, the
    // lines shown and the date, and marks the order; the order stays listed until the
    // window opens again, and stays marked after the invoice is deleted.
    void newInvoiceMarksOrder()
    {
        seedOrders();
        QVERIFY(c.show());
        saveNewInvoice();
        QVERIFY(f()->responder.boxes().isEmpty());
        // The table was empty, so the number is 1. The supplier is 8, the one of order 4, and not
        // 3, who is also called Mehta; looking the supplier up by name could not tell them apart.
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"1", "4", "8", "2024-06-07 08:09:10", "24730"}}));
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"1", "2", "10", "1"},
                                                      {"1", "3", "5", "2"},
                                                      {"1", "2", "12345", "4"}}));
        // Order 4 alone goes from 0 to 1; order 8 was marked from the start.
        QCOMPARE(c.stored(kMarks),
                 (QList<QStringList>{{"4", "1"}, {"6", "0"}, {"8", "1"}}));
        QCOMPARE(mode(), QString());
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        QCOMPARE(f()->entries("CboOrderNo"), (QStringList{"4", "6"}));

        // Opening the window again reads the open orders again.
        QVERIFY(c.show());
        QCOMPARE(f()->entries("CboOrderNo"), QStringList{"6"});
        load("cmdDelete", "1");
        // The answer has to be queued before the click, because the question comes up while the
        // click is being handled.
        f()->responder.expect(MsgAnswer::Yes);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(f()->responder.last().icon, MsgIcon::Critical);
        QCOMPARE(f()->responder.last().title, core::programTitle());
        QVERIFY(c.stored(kHeader).isEmpty());
        QVERIFY(c.stored(kLines).isEmpty());
        // Deleting the invoice does not open its order again: 4 keeps its mark.
        QCOMPARE(c.stored(kMarks), (QList<QStringList>{{"4", "1"}, {"6", "0"}, {"8", "1"}}));
        QCOMPARE(saveCaption(), QStringLiteral("&Save"));
    }

    // An invoice saved through the window prints through its report.
    void savedInvoicePrints()
    {
        seedOrders();
        QVERIFY(c.show());
        saveNewInvoice();
        // The saved invoice has number 1, as the first in an empty table, and the report is asked
        // for that number.
        QVERIFY(reports::printReport(reports::DataReport1(), {"1"}));
        const auto previews = testing::SupplierFixture::previews();
        QCOMPARE(previews.size(), 1);
        const QStringList texts = previews.first()->document().page(0).texts();
        // contains() on a list compares whole texts, so "Oil " must be printed with its stored
        // blank, unlike in the window's list. The date comes out with the day first.
        for (const char *expected : {"InvoiceNo:", "07/06/2024 08:09:10", "Rice", "Dal", "Oil ",
                                     "12345", "24730"})
            QVERIFY2(texts.contains(expected), qPrintable(expected + (" in " + texts.join('|'))));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void deleteAnsweredNo()
    {
        // No orders are stored here, so the invoice names order 4 without there being one; it can
        // still be loaded for deletion.
        c.addInvoice(2, 4, 3, {{1, 1, 1}}, 1);
        QVERIFY(c.show());
        f()->click("cmdDelete");
        QVERIFY(c.enabled("TxtInvoiceNo"));
        QVERIFY(!f()->control<QLineEdit>("TxtInvoiceNo")->isReadOnly());
        f()->type("TxtInvoiceNo", "2");
        f()->tab();
        f()->responder.expect(MsgAnswer::No);
        f()->click("CmdSave");
        // After No the invoice and its line are still stored, and the window stays in "Delete"
        // with the record shown, so the user can press the button again or cancel.
        QCOMPARE(c.stored(kHeader).size(), 1);
        QCOMPARE(c.stored(kLines).size(), 1);
        QCOMPARE(mode(), QStringLiteral("Delete"));
        QCOMPARE(saveCaption(), QStringLiteral("&Delete"));
        QCOMPARE(f()->rows("LstOrderChild").size(), 1);
    }

    // Update: unchanged, every value stays; the supplier by name when the name changed;
    // the order by its whole leading number, even one deleted since.
    void updateStored_data()
    {
        QTest::addColumn<QString>("name");  // "" leaves the box alone
        QTest::addColumn<QString>("order"); // "" leaves the box alone
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("header");
        const QStringList unchanged{"3", "4", "8", "2024-04-02 11:12:13", "555.25"};
        QTest::newRow("unchanged") << "" << "" << "" << QStringList{"3", "4", "8", "2024-04-02 11:12:13", "555.25"};
        QTest::newRow("same name, blanks around") << " Mehta " << "" << "" << QStringList{"3", "4", "8", "2024-04-02 11:12:13", "555.25"};
        // Two suppliers are called Kumar, 5 from the shared set-up and 4 added by the test. The
        // lower number is taken, although it was stored later.
        QTest::newRow("another name, its first supplier") << "Kumar" << "" << "" << QStringList{"3", "4", "4", "2024-04-02 11:12:13", "555.25"};
        QTest::newRow("no supplier of that name") << "Nobody" << "" << kNoSupplier.arg("Nobody") << unchanged;
        // The order number is cut to its leading 77 and stored, though no such order exists:
        // updating does not insist on one. In the next two rows 4.5 and abc give no whole order
        // number and are refused.
        QTest::newRow("order deleted since, 4abc") << "" << "77abc" << "" << QStringList{"3", "77", "8", "2024-04-02 11:12:13", "555.25"};
        QTest::newRow("order 4.5") << "" << "4.5" << kNoOrder.arg("4.5") << unchanged;
        QTest::newRow("order abc") << "" << "abc" << kNoOrder.arg("abc") << unchanged;
    }
    void updateStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, order);
        QFETCH(QString, message);
        QFETCH(QStringList, header);
        seedOrders();
        f()->folder.db().execute("INSERT INTO Supplier (SupplierId, Name) VALUES (4,'Kumar')");
        // The fraction in 555.25 shows that the amount survives the update unrounded. Order 4 is
        // left unmarked here although the invoice names it, so a save that marked orders while
        // updating would be noticed.
        c.addInvoice(3, 4, 8, {{2, 5, 12}, {1, 1.5, 40}}, 555.25, "2024-04-02 11:12:13");
        QVERIFY(c.show());
        load("cmdUpdate", "3");
        if (!name.isEmpty())
            c.retype("TxtName", name);
        if (!order.isEmpty())
            c.retype("CboOrderNo", order);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(c.stored(kHeader), QList<QStringList>{header});
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"3", "5", "12", "2"}, {"3", "1.5", "40", "1"}}));
        // No order's mark changes.
        QCOMPARE(c.stored(kMarks), (QList<QStringList>{{"4", "0"}, {"6", "0"}, {"8", "1"}}));
        // A refused save leaves the window in "Update" with the user's entries; a successful one
        // ends the mode.
        QCOMPARE(mode(), message.isEmpty() ? QString() : QStringLiteral("Update"));
    }

    // A new invoice is refused, nothing written and nothing marked, when its name names
    // no supplier, its order went meanwhile, its number was taken, or a line fails.
    void newInvoiceRefused_data()
    {
        // kind picks what goes wrong between choosing order 4 and pressing Save, so these rows
        // test what Save itself checks and not the lookup made earlier.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such supplier") << "name" << kNoSupplier.arg("Nobody");
        QTest::newRow("order deleted meanwhile") << "order" << kNoOrder.arg("4");
        QTest::newRow("number taken")
            << "taken" << core::numberTakenMessage("1", 2);
        // Order 4 has two lines and the trigger refuses a line once the table holds one, so the
        // failure comes halfway through writing. The header and the first line must then be undone
        // together.
        QTest::newRow("second line refused") << "fault" << "line refused";
        QTest::newRow("order invoiced by another copy")
            << "marked" << "Supplier order 4 is invoiced already, so nothing was saved.";
        QTest::newRow("order invoiced here, still listed")
            << "again" << "Supplier order 4 is invoiced already, so nothing was saved.";
    }
    void newInvoiceRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        seedOrders();
        QVERIFY(c.show());
        f()->click("cmdAdd");
        chooseOrder("4");
        if (kind == "again") {
            // The list is read once: the order just invoiced is offered, and copied, again.
            f()->click("CmdSave");
            QVERIFY(f()->responder.boxes().isEmpty());
            f()->click("cmdAdd");
            chooseOrder("4");
        }
        // These changes go straight to the database behind the open window, as another copy of the
        // program would make them; the name alone is changed in the window.
        if (kind == "name")
            c.retype("TxtName", "Nobody");
        else if (kind == "order")
            f()->folder.db().execute("DELETE FROM SupplierOrder WHERE SuppOrderNo = 4");
        else if (kind == "taken")
            c.addInvoice(1, 6, 5, {{4, 1, 7}}, 7);
        else if (kind == "marked")
            f()->folder.db().execute("UPDATE SupplierOrder SET InvoiceDone = 1 WHERE SuppOrderNo = 4");
        else if (kind == "fault")
            c.refuseSecondLine("SuppInvOrdChild");
        // Taken after the interference, so the comparison below measures what the refused Save did
        // and not what the test itself changed.
        const auto header = c.stored(kHeader);
        const auto lines = c.stored(kLines);
        const auto marks = c.stored(kMarks);
        f()->click("CmdSave");
        QVERIFY2(f()->responder.last().text.contains(message),
                 qPrintable(f()->responder.last().text));
        QCOMPARE(c.stored(kHeader), header);
        QCOMPARE(c.stored(kLines), lines);
        QCOMPARE(c.stored(kMarks), marks);
        // The mode and both copied lines stay, so the user can correct the cause and save again
        // without starting over.
        QCOMPARE(mode(), QStringLiteral("ADD"));
        QCOMPARE(f()->rows("LstOrderChild").size(), 2);
        // The refused save has already put the next free number, 2, in the box, so pressing Save
        // once more succeeds. That makes two invoices, and order 4, first in the list sorted by
        // number, is now marked.
        if (kind == "taken") {
            QCOMPARE(f()->text("TxtInvoiceNo"), QStringLiteral("2"));
            f()->click("CmdSave");
            QCOMPARE(c.stored(kHeader).size(), 2);
            QCOMPARE(c.stored(kMarks).first(), (QStringList{"4", "1"}));
        }
    }
};

QTEST_MAIN(TestSupplierInvoice)
#include "tst_supplierinvoice.moc"
