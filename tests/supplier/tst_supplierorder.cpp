// The supplier order window, opened through the main window's menu against a fresh database.
#include "SupplierFixture.h"

#include "core/HandBack.h"
#include "core/Module1.h"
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
// The path the fixture gets to reach the window. The ampersands are part of the menu texts,
// marking the Alt letters, so a changed mnemonic in the main window must be matched here too.
const QStringList kMenu{"&Transaction", "Supplier &Order"};
// One text answers a missing quantity and a missing rate alike. The tests compare it whole, so the
// wording must stay letter for letter what the window shows.
const QString kInsufficient = QStringLiteral("Insufficient Data!!! Plz Enter Quantity And Rate");
// Expected rows list their cells in this column order, for example {"1", "8", "2024-05-06
// 07:08:09", "9999035", "0"}. Sorting by number keeps the result independent of the order in which
// rows were written.
const char *const kHeader = "SELECT SuppOrderNo, SupplierId, OrderDate, EstimatedAmount, "
                            "InvoiceDone FROM SupplierOrder ORDER BY SuppOrderNo";
// Sorted by rowid and not by order number, so the result shows the sequence of writing.
// updateStored relies on this: the rewritten lines of order 5 come after those of order 6.
const char *const kLines = "SELECT SuppOrderNo, Quantity, RatePerKg, IngredientNo FROM "
                           "SupplierOrderChild ORDER BY rowid";
} // namespace

// Qt Test runs each private slot as a test, once for each row of its _data slot where it has one.
// A test usually seeds orders through the fixture, calls show(), drives controls by object name,
// then compares the controls, the recorded message boxes and the stored rows. Seeding comes first
// where the opening window must already see the data; changes made after show() stand for another
// copy of the program.
class TestSupplierOrder : public QObject
{
    Q_OBJECT
    testing::SupplierFixture c{kMenu};

    // A borrowed pointer: cleanup() resets the owner after every test, so it must not be kept from
    // one test to the next.
    testing::WindowFixture *f() { return c.f.get(); }
    core::RecordNumberReceiver *receiver() const
    {
        // Asks the window at run time whether it implements the hand-back interface. The result is
        // null if it does not, and callers use it unchecked, so it belongs after a successful
        // show().
        return dynamic_cast<core::RecordNumberReceiver *>(c.f->window());
    }
    // Add, supplier entry `supplier`, then Rice 2 x 10 and Dal 3 x 5.
    void fillNewOrder(int supplier = 0)
    {
        // Add must come first: until a mode is chosen the supplier list and the quantity and rate
        // boxes are disabled. The two lines bring the amount to 20 + 15 = 35.
        f()->click("cmdAdd");
        c.choose("CboSuppName", supplier);
        c.addLine(0, "2", "10");
        c.addLine(1, "3", "5");
    }
    // That order with Oil 1000 x 9999 added, its date set, saved.
    void saveNewOrder(int supplier)
    {
        // The supplier is an index into the list, not a stored number: entry 1 belongs to supplier
        // 5 and entry 2 to supplier 8. With Oil the amount becomes 35 + 9999000 = 9999035, using
        // the largest rate the four-digit box lets a user type.
        fillNewOrder(supplier);
        c.addLine(3, "1000", "9999");
        f()->control<platform::DatePicker>("DTPicker1")
            ->setValue(core::parseStoredDate("2024-05-06 07:08:09"));
        f()->click("CmdSave");
    }
    // Update (or Delete), the number typed and the box left.
    void load(const char *button, const QString &number)
    {
        // The button comes first because the number box is disabled until a mode is chosen. The
        // closing Tab is what loads the order, since the lookup runs when the box loses the focus,
        // not while typing.
        f()->click(button);
        f()->type("TxtOrderNo", number);
        f()->tab();
    }
    QString saveCaption() const
    {
        // The caption follows the mode, "&Delete" in Delete and "&Save" after Cancel or a finished
        // delete, so tests use it to see whether a click changed the mode.
        return c.f->control<QAbstractButton>("CmdSave")->text();
    }

private slots:
    // Runs before every test and before every data row, so orders seeded for one row cannot reach
    // the next.
    void init() { c.start(); }
    void cleanup()
    {
        // Also runs when a check has failed, because QVERIFY and QCOMPARE return from the test
        // early. Previews are reached through static functions and not through c.f, so resetting
        // the fixture's window is not relied on to close them.
        testing::SupplierFixture::closePreviews();
        c.f.reset();
    }

    void opening()
    {
        // The rest of the test dereferences the window and its controls, so a window that failed
        // to open has to end the test here.
        QVERIFY(c.show());
        QWidget *w = f()->window();
        QCOMPARE(w->windowTitle(), QStringLiteral("SupplierOrder"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(w->parentWidget())->isMaximized());
        QVERIFY(f()->control<QLineEdit>("TxtOrderNo")->isReadOnly());
        // Two suppliers share the name Mehta, so a name cannot identify an entry. Tests that care
        // which one is meant use the index.
        QCOMPARE(f()->entries("CboSuppName"), (QStringList{"Mehta", "Kumar", "Mehta"}));
        QCOMPARE(f()->control<QComboBox>("CboSuppName")->currentIndex(), -1);
        // The second column is the ingredient number, one more than the row index: row 3 is Oil
        // with number 4. "Rice" and "rice" are separate materials, which the duplicate check in
        // addLineRefused depends on.
        QCOMPARE(f()->rows("LstIngredientName"),
                 (QList<QStringList>{{"Rice", "1"}, {"Dal", "2"}, {"rice", "3"}, {"Oil", "4"}}));
        auto *lines = f()->control<platform::ReportList>("LstOrderChild");
        QCOMPARE(lines->listModel()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Rate  Per Kg"));
        QCOMPARE(f()->control<platform::ReportList>("LstIngredientName")
                     ->listModel()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Ingrdients"));
        // The state before a mode is chosen: both lists and the search are usable, while the entry
        // boxes, Save and Cancel wait for one of the three mode buttons. Passing the name to
        // QVERIFY2 makes a failure say which control was wrong.
        for (const char *on : {"cmdAdd", "cmdUpdate", "cmdDelete", "DTPicker1",
                               "LstIngredientName", "LstOrderChild", "CmdSearch"})
            QVERIFY2(c.enabled(on), on);
        for (const char *off : {"CmdSave", "cmdCancel", "CmdAddIgr", "CmdDeleteIgr",
                                "TxtOrderNo", "CboSuppName", "TxtQuantityOrdered", "TxtRate",
                                "TxtEstimatedAmount"})
            QVERIFY2(!c.enabled(off), off);
        // A click in the raw materials enables both line buttons; the boxes are empty.
        f()->clickRow("LstIngredientName", 0);
        // The click alone enables the buttons, without Add having been pressed, so adding with
        // empty boxes must be refused by a message and not by a disabled button.
        QVERIFY(c.enabled("CmdAddIgr") && c.enabled("CmdDeleteIgr"));
        f()->click("CmdAddIgr");
        QCOMPARE(f()->responder.texts(), QStringList{kInsufficient});
        QCOMPARE(f()->responder.last().icon, MsgIcon::None);
    }

    // Add, then keys only from the date picker: Tab into the raw materials, quantity and rate, Tab to Add
    // Ingredient and Enter add the highlighted first row; Tab reaches Delete Ingredient.
    void keyboardLine()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // Where Alt+A leaves the focus of a freshly opened window.
        f()->control("DTPicker1")->setFocus(Qt::TabFocusReason);
        // The tab order is part of what is tested: after the rate the focus has to land on the add
        // button, or the Return below would act on another control.
        QCOMPARE(c.tabToLine("2", "10"), QStringLiteral("CmdAddIgr"));
        c.press(Qt::Key_Return);
        // The columns are name, rate, quantity, product and ingredient number. The rate stands
        // before the quantity although it is typed after it, so 2 and 10 appear as "10", "2",
        // "20".
        QCOMPARE(f()->rows("LstOrderChild"), (QList<QStringList>{{"Rice", "10", "2", "20", "1"}}));
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("20"));
        QVERIFY(f()->responder.texts().isEmpty());
        c.press(Qt::Key_Tab);
        QCOMPARE(f()->focused(), QStringLiteral("CmdDeleteIgr"));
        // No row of the order lines has been clicked, yet Return on the button removes the line
        // just added, so the keyboard alone is enough to undo an entry.
        c.press(Qt::Key_Return);
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
    }

    void addNumber_data()
    {
        // The proposal is the largest stored number plus one, 41 giving 42. The rows at 32767 and
        // 32768 pin the limit: 32768 is still offered, but once it is stored Add is refused.
        QTest::addColumn<int>("largest"); // 0: no order stored
        QTest::addColumn<QString>("proposed"); // "": no further number
        QTest::newRow("empty table") << 0 << "1";
        QTest::newRow("41") << 41 << "42";
        QTest::newRow("the last number") << 32767 << "32768";
        QTest::newRow("past it") << 32768 << "";
    }
    void addNumber()
    {
        QFETCH(int, largest);
        QFETCH(QString, proposed);
        // Zero seeds nothing, which leaves the table empty for the row that expects "1".
        if (largest)
            c.addOrder(largest, 3, {{1, 1, 1}}, 1);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // A refused Add leaves the window as it was opened, with Add enabled and no number shown.
        // The return skips the checks below, which hold once Add mode has begun.
        if (proposed.isEmpty()) {
            QCOMPARE(f()->responder.texts(), QStringList{core::noFurtherNumberMessage()});
            QVERIFY(c.enabled("cmdAdd"));
            QCOMPARE(f()->text("TxtOrderNo"), QString());
            return;
        }
        QCOMPARE(f()->text("TxtOrderNo"), proposed);
        // The proposed number cannot be edited in Add, so the user cannot type one that belongs to
        // another order.
        QVERIFY(!c.enabled("TxtOrderNo"));
        for (const char *on : {"CmdSave", "cmdCancel", "CboSuppName", "TxtRate"})
            QVERIFY2(c.enabled(on), on);
        for (const char *off : {"cmdAdd", "cmdUpdate", "cmdDelete", "CmdSearch"})
            QVERIFY2(!c.enabled(off), off);
    }

    // Steps: "line ROW QUANTITY RATE", "amount TEXT" (typed over), "delete ROW".
    void lineArithmetic_data()
    {
        // The amount is a running figure and not a sum over the list: adding a line adds its
        // product to whatever the box holds, and deleting a line subtracts it. The rows mix typed
        // amounts with lines to tell the two apart.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::addColumn<QString>("amount");
        QTest::newRow("2 x 10 and 3 x 5")
            << QStringList{"line 0 2 10", "line 1 3 5"}
            << QList<QStringList>{{"Rice", "10", "2", "20", "1"}, {"Dal", "5", "3", "15", "2"}}
            << "35";
        // 100 + 20 = 120 after the line, then 120 - 20 = 100 after the deletion. A sum over the
        // now empty list would give 0 and lose the typed figure.
        QTest::newRow("100 typed, plus 20, deleted again")
            << QStringList{"amount 100", "line 0 2 10", "delete 0"} << QList<QStringList>{}
            << "100";
        QTest::newRow("100 typed plus 20") << QStringList{"amount 100", "line 0 2 10"}
                                           << QList<QStringList>{{"Rice", "10", "2", "20", "1"}}
                                           << "120";
        // The line is worth 5 x 10 = 50. The emptied box counts as 0, so deleting gives 0 - 50 =
        // -50, and the amount may go below zero.
        QTest::newRow("50 deleted from an emptied box")
            << QStringList{"line 1 5 10", "amount ", "delete 0"} << QList<QStringList>{} << "-50";
        // A typed 0 is not a missing quantity: the line is accepted with product 0, whereas an
        // empty or blank box is refused.
        QTest::newRow("quantity 0") << QStringList{"line 0 0 25"}
                                    << QList<QStringList>{{"Rice", "25", "0", "0", "1"}} << "0";
        QTest::newRow("1000 x 9999") << QStringList{"line 3 1000 9999"}
                                     << QList<QStringList>{{"Oil", "9999", "1000", "9999000", "4"}}
                                     << "9999000";
        // 20 + 15 + 7 = 42, less the 15 of the selected middle line, is 27. Deleting the first or
        // last line instead would leave a different amount, so the row proves that the selection
        // decides.
        QTest::newRow("the selected line goes")
            << QStringList{"line 0 2 10", "line 1 3 5", "line 2 1 7", "delete 1"}
            << QList<QStringList>{{"Rice", "10", "2", "20", "1"}, {"rice", "7", "1", "7", "3"}}
            << "27";
    }
    void lineArithmetic()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<QStringList>, lines);
        QFETCH(QString, amount);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // With a supplier chosen, the check made on leaving that list has nothing to report; the
        // test ends by requiring that no message box appeared.
        c.choose("CboSuppName", 0);
        for (const QString &step : steps) {
            // split keeps empty parts by default, so "amount " yields "amount" and "". That empty
            // second word is how a step empties the box, and dropping the trailing space would
            // make word[1] run past the end.
            const QStringList word = step.split(' ');
            if (word[0] == "line") {
                c.addLine(word[1].toInt(), word[2], word[3]);
                // An accepted line clears both boxes for the next entry; addLineRefused checks the
                // opposite for a refused one.
                QCOMPARE(f()->text("TxtQuantityOrdered"), QString());
                QCOMPARE(f()->text("TxtRate"), QString());
            } else if (word[0] == "amount") {
                c.retype("TxtEstimatedAmount", word[1]);
            } else {
                f()->clickRow("LstOrderChild", word[1].toInt());
                f()->click("CmdDeleteIgr");
            }
        }
        QCOMPARE(f()->rows("LstOrderChild"), lines);
        QCOMPARE(f()->text("TxtEstimatedAmount"), amount);
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void addLineRefused_data()
    {
        // Each row starts from one Rice line worth 20 and tries a second. An expected count of 1
        // means refused, 2 means accepted.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("quantity"); // a leading "=" pastes the rest
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lines");
        QTest::newRow("no quantity") << 1 << "" << "5" << QStringList{kInsufficient} << 1;
        QTest::newRow("no rate") << 1 << "3" << "" << QStringList{kInsufficient} << 1;
        QTest::newRow("pasted blank quantity") << 1 << "=  " << "5" << QStringList{kInsufficient} << 1;
        QTest::newRow("pasted blank rate") << 1 << "3" << "=   " << QStringList{kInsufficient} << 1;
        QTest::newRow("repeated name") << 0 << "3" << "5" << QStringList{kAlreadyPresent} << 1;
        // The duplicate check compares names with their case, so "rice" is accepted beside "Rice"
        // and adds 3 x 5 = 15 to the 20.
        QTest::newRow("name differing in case") << 2 << "3" << "5" << QStringList() << 2;
    }
    void addLineRefused()
    {
        QFETCH(int, row);
        QFETCH(QString, quantity);
        QFETCH(QString, rate);
        QFETCH(QStringList, messages);
        QFETCH(int, lines);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        c.choose("CboSuppName", 0);
        c.addLine(0, "2", "10");
        f()->clickRow("LstIngredientName", row);
        // Typing sends keys, which the box filters, so blanks could not get in that way. insert()
        // puts the text in without key events, as pasting does, and lets the blank checks be
        // reached.
        for (auto [box, text] : {std::pair{QStringLiteral("TxtQuantityOrdered"), quantity},
                                 std::pair{QStringLiteral("TxtRate"), rate}}) {
            if (text.startsWith('='))
                f()->control<QLineEdit>(box)->insert(text.mid(1));
            else
                f()->type(box, text);
        }
        f()->click("CmdAddIgr");
        QCOMPARE(f()->responder.texts(), messages);
        // last() needs a box to have been shown, so the accepted row must not ask for it. A
        // duplicate is reported with the information icon, missing figures with none.
        if (!messages.isEmpty())
            QCOMPARE(f()->responder.last().icon,
                     messages.first() == kAlreadyPresent ? MsgIcon::Information : MsgIcon::None);
        QCOMPARE(f()->rows("LstOrderChild").size(), lines);
        QCOMPARE(f()->text("TxtEstimatedAmount"), lines == 2 ? QStringLiteral("35")
                                                            : QStringLiteral("20"));
        // A refused line keeps what was typed.
        if (lines == 1)
            QCOMPARE(f()->text("TxtRate"), rate.startsWith('=') ? rate.mid(1) : rate);
    }

    // Digits only, the rate at most four of them; pasting is not filtered.
    void keyFilters()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // The fifth digit is dropped and the first four stay, so the text does not shift.
        f()->type("TxtRate", "12345");
        QCOMPARE(f()->text("TxtRate"), QStringLiteral("1234"));
        // The letter, the point and the blank are dropped one by one and the digits close up to
        // 125. A fraction therefore cannot be typed, though a stored quantity such as 1.5 is still
        // displayed.
        f()->type("TxtQuantityOrdered", "1a2.5 ");
        QCOMPARE(f()->text("TxtQuantityOrdered"), QStringLiteral("125"));
        // The minus sign is filtered as well, so a negative amount comes from deleting lines and
        // not from typing.
        f()->type("TxtEstimatedAmount", "-7x");
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("7"));
    }

    // Leaving the supplier list without a supplier keeps the focus there; Cancel never asks.
    void supplierLeaveCheck()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // The check hangs on losing the focus, so the list must hold it before the Tab; otherwise
        // nothing would be left and no message shown.
        f()->control("CboSuppName")->setFocus();
        f()->tab();
        QCOMPARE(f()->responder.texts(), QStringList{"Please Select SuppLier Name"});
        QCOMPARE(f()->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f()->focused(), QStringLiteral("CboSuppName"));
        // The click adds one box, not two: the missing supplier is reported once, the focus
        // returns to the list and nothing is stored.
        f()->click("CmdSave");
        QCOMPARE(f()->responder.boxes().size(), 2);
        QCOMPARE(f()->focused(), QStringLiteral("CboSuppName"));
        QVERIFY(c.stored(kHeader).isEmpty());
        // Cancel has to work with no supplier chosen, or the user could not get out of an order
        // begun by mistake. The count staying at 2 shows that it raised no message.
        f()->click("cmdCancel");
        QCOMPARE(f()->responder.boxes().size(), 2);
        QVERIFY(c.enabled("cmdAdd"));
        QCOMPARE(saveCaption(), QStringLiteral("&Save"));
    }

    void lookup_data()
    {
        // Empty, 0 and 000 count as no number and are ignored in silence; 99 is a real number
        // without an order and is reported; 007 is read as 7.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("empty") << "" << false << QStringList();
        QTest::newRow("0") << "0" << false << QStringList();
        QTest::newRow("000") << "000" << false << QStringList();
        QTest::newRow("a miss") << "99" << false << QStringList{kNoRecord};
        QTest::newRow("007") << "007" << true << QStringList();
    }
    void lookup()
    {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QFETCH(QStringList, messages);
        // Order 7 of the second Mehta, with a hand-typed amount; order 5 shown first.
        c.addOrder(7, 8, {{2, 5, 12}, {1, 1.5, 40}, {4, 2, 8}}, 1000, true,
                   "2024-02-03 04:05:06");
        c.addOrder(5, 5, {{1, 1, 1}}, 1);
        QVERIFY(c.show());
        // The hand-back puts 5 in the box with the focus there, and the click on Update takes the
        // focus away, which loads the order. This gives every row something on display that a
        // lookup could wrongly disturb.
        receiver()->receiveRecordNumber("5");
        f()->click("cmdUpdate");
        QCOMPARE(f()->rows("LstOrderChild").size(), 1);
        c.retype("TxtOrderNo", typed);
        f()->tab();
        QCOMPARE(f()->responder.texts(), messages);
        QCOMPARE(qobject_cast<documents::HeaderLinesWindow *>(f()->window())->mode(),
                 QStringLiteral("Update"));
        if (found) {
            // The box is rewritten with the order's number, so the leading zeros of 007 disappear.
            QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("7"));
            // Supplier 8 is the second Mehta. Finding the entry by name would stop at index 0.
            QCOMPARE(f()->control<QComboBox>("CboSuppName")->currentIndex(), 2);
            // Lines appear in the order they were stored, 2, 1, 4, and not by ingredient number.
            // The fraction is kept and multiplied exactly: 1.5 x 40 = 60.
            QCOMPARE(f()->rows("LstOrderChild"),
                     (QList<QStringList>{{"Dal", "12", "5", "60", "2"},
                                         {"Rice", "40", "1.5", "60", "1"},
                                         {"Oil", "8", "2", "16", "4"}}));
            // The products add up to 60 + 60 + 16 = 136, so 1000 shows that loading takes the
            // stored amount and does not recompute it.
            QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("1000"));
            QCOMPARE(f()->control<platform::DatePicker>("DTPicker1")->value(),
                     core::parseStoredDate("2024-02-03 04:05:06"));
        } else if (!messages.isEmpty()) {
            // A miss empties the window and keeps the focus in the number box.
            QCOMPARE(f()->text("TxtOrderNo"), QString());
            QCOMPARE(f()->control<QComboBox>("CboSuppName")->currentIndex(), -1);
            QVERIFY(f()->rows("LstOrderChild").isEmpty());
            QCOMPARE(f()->text("TxtEstimatedAmount"), QString());
            QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        } else {
            // Nothing at all happens: order 5 stays shown.
            QCOMPARE(f()->rows("LstOrderChild").size(), 1);
            QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("1"));
        }
        QVERIFY(c.enabled("CmdSave"));
        QVERIFY(!c.enabled("cmdAdd"));
    }

    // The hand-back writes the number, enables the box (still locked) and Cancel and
    // puts the focus there; the order loads only when the box is left.
    void handBack()
    {
        c.addOrder(4, 5, {{1, 2, 10}}, 20);
        QVERIFY(c.show());
        // No mode has been chosen yet, so the box is still disabled when the number arrives and
        // the hand-back has to enable it before it can take the focus.
        receiver()->receiveRecordNumber("4");
        QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("4"));
        QVERIFY(c.enabled("TxtOrderNo") && c.enabled("cmdCancel"));
        QVERIFY(f()->control<QLineEdit>("TxtOrderNo")->isReadOnly());
        QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        // Clicking another control is what makes the number box lose the focus; the click has no
        // other part in loading the order.
        f()->click("LstOrderChild");
        QCOMPARE(f()->rows("LstOrderChild"), (QList<QStringList>{{"Rice", "10", "2", "20", "1"}}));
        QCOMPARE(f()->control<QComboBox>("CboSuppName")->currentIndex(), 1);
        // The default mode keeps the lines shown; Update edits them at once.
        f()->click("cmdUpdate");
        QCOMPARE(f()->rows("LstOrderChild").size(), 1);
        QCOMPARE(f()->text("TxtEstimatedAmount"), QStringLiteral("20"));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void saveChecks_data()
    {
        // The rows with two failures fix the sequence of the checks: number, then supplier, then
        // lines, then amount. Moving a check in the window changes which message and focus those
        // rows see.
        QTest::addColumn<QString>("mode"); // the button pressed first
        QTest::addColumn<QString>("emptied"); // the boxes emptied, separated by commas
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("number") << "cmdUpdate" << "TxtOrderNo" << "Plz Enter OrderNo." << "TxtOrderNo";
        QTest::newRow("supplier") << "cmdAdd" << "CboSuppName" << "Plz Select SupplierName" << "CboSuppName";
        // The missing-lines message moves no focus, so it stays on the Save button that was just
        // clicked.
        QTest::newRow("lines") << "cmdAdd" << "LstOrderChild" << kNoLine << "CmdSave";
        QTest::newRow("amount") << "cmdAdd" << "TxtEstimatedAmount" << "Plz Enter Estimated Amount" << "TxtEstimatedAmount";
        // In Delete the supplier list and the amount box are disabled: the focus stays.
        QTest::newRow("delete: number") << "cmdDelete" << "TxtOrderNo" << "Plz Enter OrderNo." << "TxtOrderNo";
        QTest::newRow("delete: supplier") << "cmdDelete" << "CboSuppName" << "Plz Select SupplierName" << "CmdSave";
        // Two checks failing at once: the earlier one's message alone, and its focus.
        QTest::newRow("add: supplier and lines") << "cmdAdd" << "CboSuppName,LstOrderChild" << "Plz Select SupplierName" << "CboSuppName";
        QTest::newRow("add: lines and amount") << "cmdAdd" << "LstOrderChild,TxtEstimatedAmount" << kNoLine << "CmdSave";
        QTest::newRow("update: number and supplier") << "cmdUpdate" << "TxtOrderNo,CboSuppName" << "Plz Enter OrderNo." << "TxtOrderNo";
        QTest::newRow("update: number and lines") << "cmdUpdate" << "TxtOrderNo,LstOrderChild" << "Plz Enter OrderNo." << "TxtOrderNo";
        QTest::newRow("update: supplier and amount") << "cmdUpdate" << "CboSuppName,TxtEstimatedAmount" << "Plz Select SupplierName" << "CboSuppName";
    }
    void saveChecks()
    {
        QFETCH(QString, mode);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(c.show());
        // Nothing has been loaded in Delete, so the supplier is already empty and needs no
        // clearing. For the supplier row, 0 fills the number box without starting a lookup and so
        // passes the number check.
        if (mode == "cmdDelete") {
            f()->click("cmdDelete");
            if (emptied != "TxtOrderNo")
                f()->type("TxtOrderNo", "0");
        } else {
            fillNewOrder();
            // In Update a number that loads nothing, so that the number check passes.
            if (mode == "cmdUpdate")
                f()->click("cmdCancel"), f()->click("cmdUpdate"), f()->type("TxtOrderNo", "0"),
                    c.choose("CboSuppName", 1), c.addLine(0, "1", "1");
            // The boxes are emptied directly on the controls, since some of them offer the user no
            // way to become empty again, such as a supplier list once an entry is chosen.
            for (const QString &box : emptied.split(',')) {
                if (box == "CboSuppName")
                    f()->control<QComboBox>("CboSuppName")->setCurrentIndex(-1);
                else if (box == "LstOrderChild")
                    f()->control<platform::ReportList>("LstOrderChild")->clear();
                else if (box == "TxtOrderNo")
                    f()->control<QLineEdit>("TxtOrderNo")->clear();
                else
                    f()->setText(box, "");
            }
            // Starts the focus in a box that no row expects, so the focus found afterwards was
            // moved by the click or the check. It also keeps Save from being a departure from the
            // empty supplier list, which would raise that list's own message first.
            f()->control("TxtRate")->setFocus();
        }
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{message});
        QCOMPARE(f()->responder.last().icon, MsgIcon::None);
        QCOMPARE(f()->focused(), focus);
        QVERIFY(c.enabled("CmdSave"));
        QVERIFY(c.stored(kHeader).isEmpty());
    }

    // A new order stores the chosen entry's own supplier, the date with its time, the
    // typed amount and the lines in list order; the raw materials are read again.
    void newOrderStored()
    {
        QVERIFY(c.show());
        // Inserted after the window has read its four raw materials, so the fifth row at the end
        // can come from nothing but a new read after saving.
        f()->folder.db().execute("INSERT INTO RawMaterial VALUES (5, 'Salt')");
        saveNewOrder(2);
        QVERIFY(f()->responder.boxes().isEmpty());
        // Entry 2 is stored as supplier 8, the second Mehta, and the amount is 20 + 15 + 9999000 =
        // 9999035. A new order starts with InvoiceDone 0.
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"1", "8", "2024-05-06 07:08:09", "9999035", "0"}}));
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"1", "2", "10", "1"},
                                                      {"1", "3", "5", "2"},
                                                      {"1", "1000", "9999", "4"}}));
        QCOMPARE(f()->text("TxtOrderNo"), QString());
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        QCOMPARE(f()->rows("LstIngredientName").size(), 5);
        QVERIFY(c.enabled("cmdAdd") && !c.enabled("CmdSave") && !c.enabled("CmdAddIgr"));
    }

    // An Update writes exactly the lines shown, keeps InvoiceDone, and an unchanged
    // supplier stays the order's own of two of one name.
    void updateStored()
    {
        // Supplier 8 shares its name with supplier 3, and InvoiceDone is set, so an update that
        // searched by name or reset the flag would show. Order 6 is there to prove that other
        // orders are untouched.
        c.addOrder(5, 8, {{1, 2, 10}, {2, 3, 5}}, 35, true, "2024-03-01 10:15:30");
        c.addOrder(6, 3, {{4, 1, 1}}, 1);
        QVERIFY(c.show());
        load("cmdUpdate", "5");
        // The line buttons wait for a click in the raw materials.
        c.addLine(2, "4", "6");
        f()->clickRow("LstOrderChild", 0);
        f()->click("CmdDeleteIgr");
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        // The amount follows the edits: 35 + 4 x 6 - 2 x 10 = 39.
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"5", "8", "2024-03-01 10:15:30", "39", "1"},
                                     {"6", "3", "2024-03-01 10:15:30", "1", "0"}}));
        // Order 6 now comes first because the lines of order 5 were removed and written anew, with
        // later rowids, and not changed in place.
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"6", "1", "1", "4"},
                                                      {"5", "3", "5", "2"},
                                                      {"5", "4", "6", "3"}}));
    }

    void deleteStored_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("No") << MsgAnswer::No;
        QTest::newRow("Yes") << MsgAnswer::Yes;
    }
    void deleteStored()
    {
        QFETCH(MsgAnswer, answer);
        c.addOrder(5, 3, {{1, 2, 10}}, 20, true);
        c.addOrder(6, 5, {{2, 1, 1}}, 1);
        // Order 5 has both an invoice and InvoiceDone set, so the Yes row also shows that neither
        // prevents deletion.
        c.addInvoice(1, 5, 3, {{1, 2, 10}}, 20);
        QVERIFY(c.show());
        load("cmdDelete", "5");
        QCOMPARE(f()->rows("LstOrderChild").size(), 1);
        // The answer must be queued before the click, because the question is asked and answered
        // while the click is still being handled.
        f()->responder.expect(answer);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(f()->responder.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(f()->responder.last().icon, MsgIcon::Critical);
        QCOMPARE(f()->responder.last().title, core::programTitle());
        const bool yes = answer == MsgAnswer::Yes;
        // No leaves both orders stored and order 5 on display, still in Delete. Yes removes the
        // header with its lines, keeps order 6, and returns the window to its opening state.
        QCOMPARE(c.stored("SELECT SuppOrderNo FROM SupplierOrder ORDER BY 1").size(), yes ? 1 : 2);
        QCOMPARE(c.stored("SELECT SuppOrderNo FROM SupplierOrderChild ORDER BY rowid"),
                 yes ? (QList<QStringList>{{"6"}}) : (QList<QStringList>{{"5"}, {"6"}}));
        // The invoice naming the order is left alone.
        QCOMPARE(c.stored("SELECT SuppOrderNo FROM SuppInvoice"), (QList<QStringList>{{"5"}}));
        QCOMPARE(saveCaption(), yes ? QStringLiteral("&Save") : QStringLiteral("&Delete"));
        QCOMPARE(f()->text("TxtOrderNo"), yes ? QString() : QStringLiteral("5"));
        QCOMPARE(f()->rows("LstOrderChild").size(), yes ? 0 : 1);
        QCOMPARE(c.enabled("cmdAdd"), yes);
    }

    // An order saved through the window prints through its report: header, lines in
    // written order, the amount as stored.
    void savedOrderPrints()
    {
        QVERIFY(c.show());
        saveNewOrder(1);
        // The database held no orders, so the one just saved has number 1; the report takes it as
        // text.
        QVERIFY(reports::printReport(reports::DataReport5(), {"1"}));
        const auto previews = testing::SupplierFixture::previews();
        QCOMPARE(previews.size(), 1);
        const QStringList texts = previews.first()->document().page(0).texts();
        // contains() on a string list matches whole entries, so "1000" is not satisfied by a
        // longer figure, and the trailing blank in "Oil " counts. The date stored as 2024-05-06 is
        // printed as 06/05/2024.
        for (const char *expected : {"OrderNo:", "06/05/2024 07:08:09", "Rice", "Dal", "Oil ",
                                     "1000", "9999", "9999035"})
            QVERIFY2(texts.contains(expected), qPrintable(expected + (" in " + texts.join('|'))));
        QVERIFY(texts.indexOf("Rice") < texts.indexOf("Dal") && texts.indexOf("Dal") < texts.indexOf("Oil "));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void writesRefused_data()
    {
        // The message is searched for within the box's text, so a row may give just the telling
        // part, as "line refused" does.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("update of an order deleted since it was shown")
            << "update" << "Supplier order 9 was changed by another copy of the program after it "
                           "was shown here, so nothing was saved. Look it up again to see the change.";
        QTest::newRow("delete of an order deleted since it was shown")
            << "delete" << "Supplier order 7 was changed by another copy of the program after it "
                           "was shown here, so nothing was deleted. Look it up again to see the change.";
        QTest::newRow("hand-back while adding")
            << "taken" << core::numberTakenMessage("1", 2);
        QTest::newRow("second line refused") << "fault" << "line refused";
    }
    void writesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QVERIFY(c.show());
        if (kind == "update") {
            // Another copy deletes the order after it was loaded.
            c.addOrder(9, 3, {{1, 2, 10}}, 20);
            // The order must be loaded before it is deleted behind the window's back; otherwise
            // the lookup would miss it and Save would never reach the comparison with what was
            // shown.
            load("cmdUpdate", "9");
            f()->folder.db().execute("DELETE FROM SupplierOrder");
            f()->folder.db().execute("DELETE FROM SupplierOrderChild");
        } else if (kind == "delete") {
            c.addOrder(7, 3, {{1, 2, 10}}, 20);
            load("cmdDelete", "7");
            f()->folder.db().execute("DELETE FROM SupplierOrder");
            f()->folder.db().execute("DELETE FROM SupplierOrderChild");
            // The question still comes before the refusal, so an answer has to be waiting. The
            // refusal is then the last box, which is the one checked below.
            f()->responder.expect(MsgAnswer::Yes);
        } else if (kind == "taken") {
            fillNewOrder();
            // The search window hands back order 1, stored meanwhile, while adding.
            c.addOrder(1, 5, {{4, 1, 1}}, 1);
            // The empty table made Add propose 1, and order 1 is now stored by someone else.
            // Handing it back and leaving the box loads its single Oil line over the two typed
            // ones, while the window stays in Add.
            receiver()->receiveRecordNumber("1");
            f()->click("LstOrderChild");
            QCOMPARE(f()->rows("LstOrderChild").size(), 1);
        } else {
            fillNewOrder();
            // The first line goes in before the second fails, so unchanged tables afterwards show
            // that the header and the first line were undone along with it.
            c.refuseSecondLine("SupplierOrderChild");
        }
        // Taken after the outside changes and just before the click, so the comparisons below
        // measure the effect of Save alone. A refused write must leave the tables, the lines on
        // display and the mode as they were, so that the user can try again.
        const auto header = c.stored(kHeader);
        const auto lines = c.stored(kLines);
        const auto shown = f()->rows("LstOrderChild");
        const QString mode = saveCaption();
        f()->click("CmdSave");
        QVERIFY2(f()->responder.last().text.contains(message),
                 qPrintable(f()->responder.last().text));
        QCOMPARE(c.stored(kHeader), header);
        QCOMPARE(c.stored(kLines), lines);
        QCOMPARE(f()->rows("LstOrderChild"), shown);
        QCOMPARE(saveCaption(), mode);
        QVERIFY(c.enabled("CmdSave"));
        if (kind == "taken") {
            // The next free number is proposed; the next Save stores what is shown.
            QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("2"));
            // The second Save succeeds under number 2, giving two headers. Its line is ingredient
            // 4, the Oil taken over from order 1, and not the Rice and Dal typed at first.
            f()->click("CmdSave");
            QCOMPARE(c.stored(kHeader).size(), 2);
            QCOMPARE(c.stored("SELECT IngredientNo FROM SupplierOrderChild WHERE SuppOrderNo = 2"),
                     (QList<QStringList>{{"4"}}));
        }
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// declared in a source file, so its generated moc code has to be included below, after the class
// definition.
QTEST_MAIN(TestSupplierOrder)
#include "tst_supplierorder.moc"
