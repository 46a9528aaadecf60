// The customer invoice window, opened through the main window's menu against a fresh database.
#include "core/storage/Lookups.h"
#include "CustomerFixture.h"

#include "core/HandBack.h"
#include "core/storage/Text.h"
#include "documents/HeaderLinesWindow.h"
#include "platform/DatePicker.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using platform::MsgAnswer;
using platform::MsgIcon;
using testing::kDeleteQuestion;
using testing::kNoRecord;

namespace {
// The menu path down to the window, mnemonic ampersands included, which the fixture member is
// built with.
const QStringList kMenu{"&Transaction", "Cus&tomer", "&Invoice"};
// The column order here is the order in which the tests write their expected rows, so a column
// added or moved changes those lists too.
const char *const kHeader =
    "SELECT InvoiceNo, OrderNo, CustomerId, DeliveryAddress, InvoiceDate, DeliveryDate, "
    "CostPerPlate, MinPeople, MaxPeople, MinCost, MaxCost FROM CustInvoice ORDER BY InvoiceNo";
// Sorted by rowid, the lines come back in the order they were inserted and not by item number,
// which lets updateStored() see that added items follow the kept one.
const char *const kLines = "SELECT InvoiceNo, MenuItemNo FROM CustInvOrdChild ORDER BY rowid";
// With the three orders of init(), row 0 is order 21, row 1 is 22 and row 2 is 23; deleteStored()
// and updateStored() index into the result on that basis.
const char *const kMarks = "SELECT OrderNo, InvoiceDone FROM CustOrder ORDER BY OrderNo";
} // namespace

// Drives the window as a user would, by clicks, keys and typed text, and then judges it from two
// sides: what the controls show and what the database holds. init() gives each test its own
// folder, database and orders but leaves the window closed; the test calls c.show() itself, so it
// can first store invoices or change marks that the window must find on opening. Message boxes are
// answered and recorded by the responder, and an empty record is how a test shows that nothing was
// reported.
class TestCustInvoice : public QObject
{
    Q_OBJECT
    testing::CustomerFixture c{kMenu};

    // The fixture behind this pointer is replaced by init() and destroyed by cleanup(), so it is
    // fetched afresh on each use and must not be kept from one test to the next.
    testing::WindowFixture *f() { return c.f.get(); }
    core::RecordNumberReceiver *receiver() const
    {
        // The cast asks the window's run-time type for the hand-back interface and gives null if
        // it has none. Callers use the result unchecked, so the window must be open by then.
        return dynamic_cast<core::RecordNumberReceiver *>(c.f->window());
    }
    // Add, then the open order at `index` picked with the arrow keys.
    void addAndPick(int index)
    {
        // Add comes before the choice because picking fills the fields of a new invoice. The index
        // counts open orders: 0 is order 21 and 1 is order 23, since 22 is invoiced from the
        // start.
        f()->click("cmdAdd");
        c.choose("CboOrderNo", index);
    }

private slots:
    // Runs before each test and each data row. The orders must be stored before the window opens,
    // because it reads its list of orders once.
    void init()
    {
        c.start();
        c.seed();
        // Invoice numbers start at 1: the orders' numbers are unlike them.
        c.addOrder(21, 5, {10, 11}, 150);
        // Already invoiced, so this order must stay out of the list although its number lies
        // between the two open ones.
        c.addOrder(22, 3, {20}, 200, true);
        // Customer 8 shares the name Asha with customer 3, so the shown name cannot tell them
        // apart; the stored CustomerId, checked in updateStored(), can.
        c.addOrder(23, 8, {11}, 100);
    }
    void cleanup()
    {
        // print() leaves a preview open and counts previews, so one left from its first row would
        // spoil the second, which expects none.
        testing::CustomerFixture::closePreviews();
        c.f.reset();
    }

    // The window maximised: the address box stays a few lines high, the item lists
    // take the room, the drop-down lists show a name.
    void layoutKeepsListsReadable()
    {
        QVERIFY(c.show());
        // Sizes are measured next, so the pending layout and resize events have to be handled
        // first.
        QApplication::processEvents();
        QCOMPARE(c.squeezed({"CboOrderNo", "CboMenuCategory"}), QString());
    }

    // Open orders only, read once; picking fills the order's fields and its lines at
    // today's prices, and leaves the invoice date alone.
    // A long delivery address wraps at its words, with a vertical scroll bar only.
    void deliveryAddressWraps()
    {
        QVERIFY(c.show());
        // The address box takes typing in Add mode, and the helper sends its keys to whatever
        // widget has the focus.
        f()->click("cmdAdd");
        QCOMPARE(c.addressWrapFault(), QString());
    }

    // Each source of a value is given a different value beforehand, so that the fields show where
    // they were filled from: the order, the menu as it is now, or the user's own choice.
    void pickingAnOrder()
    {
        QVERIFY(c.show());
        QCOMPARE(f()->window()->windowTitle(), QStringLiteral("CustomerInvoice"));
        QCOMPARE(f()->entries("CboOrderNo"), (QStringList{"21", "23"}));
        QVERIFY(c.enabled("CmdSearch"));
        // Soup cost 250 when the window opened. The 300 expected in the list below therefore
        // proves that the price is read at the pick and not when the window opens.
        f()->folder.db().execute("UPDATE Menu SET Price = 300 WHERE MenuItemNo = 10");
        f()->click("cmdAdd");
        QCOMPARE(f()->focused(), QStringLiteral("CboOrderNo"));
        QCOMPARE(f()->text("TxtInvoiceNo"), QStringLiteral("1"));
        QVERIFY(!c.enabled("TxtCustName"));
        auto *invoiceDate = f()->control<platform::DatePicker>("DTPicker1");
        // A date unlike the order's own two, set before the pick, so that overwriting it would
        // show.
        const QDateTime chosen = core::parseStoredDate("2024-06-01 09:00:00");
        invoiceDate->setValue(chosen);
        c.choose("CboOrderNo", 0);
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Ravi"));
        // The order's stored cost per plate, not a sum of its items, which would be 300 + 120 =
        // 420.
        QCOMPARE(f()->text("txtCPP"), QStringLiteral("150"));
        QCOMPARE(f()->text("txtMinPpl"), QStringLiteral("50"));
        QCOMPARE(f()->text("TxtDeliveryAddress"), QStringLiteral("5 Hill Road"));
        QCOMPARE(f()->control<platform::DatePicker>("DTDelivery")->value(),
                 core::parseStoredDate("2024-03-09 18:45:10"));
        QCOMPARE(invoiceDate->value(), chosen);
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Soup", "300", "10"}, {"Tikka", "120", "11"}}));
        // Typing another number, Enter or leaving the list loads nothing.
        f()->type("CboOrderNo", "\b3");
        // The backspace cut 21 to 2 and the 3 made it 23, the number of a real open order, so a
        // load by number would have something to find.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        f()->tab();
        // Order 23 would have brought Asha and a single line; Ravi and two lines mean that order
        // 21 is still the one loaded.
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Ravi"));
        QCOMPARE(f()->rows("LstOrderChild").size(), 2);
        QCOMPARE(f()->entries("CboOrderNo"), (QStringList{"21", "23"}));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    // Every choice of an entry picks the order: an arrow key, the mouse wheel, the open
    // list's Down and Return; typed text picks nothing when Return ends it, the focus
    // leaves or the list is opened over it.
    void choosingAnEntry_data()
    {
        // The keys column is a list split at blanks and sent one by one; the word "wheel" stands
        // for a turn of the mouse wheel instead of a key.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("picked"); // the order picked, "" for none
        // Nothing is chosen after Add, so one step down lands on the first entry.
        QTest::newRow("Down") << "" << "Down" << "21";
        QTest::newRow("the mouse wheel") << "" << "wheel" << "21";
        // The open list starts on its first entry.
        QTest::newRow("Alt+Down, Down, Return") << "" << "Alt+Down Down Return" << "23";
        // The typed number matches a listed order exactly, so these rows show that a match alone
        // does not count as a choice.
        QTest::newRow("typed, Return") << "21" << "Return" << "";
        QTest::newRow("typed, Tab") << "21" << "Tab" << "";
        QTest::newRow("typed, Alt+Down, Escape") << "21" << "Alt+Down Escape" << "";
    }
    // Sends the row's keys, then checks the pick twice: by the customer and lines shown, and by
    // the order that a save marks as invoiced.
    void choosingAnEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, picked);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        QCOMPARE(f()->focused(), QStringLiteral("CboOrderNo"));
        auto *combo = f()->control<QComboBox>("CboOrderNo");
        QTest::keyClicks(QApplication::focusWidget(), typed);
        for (const QString &key : keys.split(' ')) {
            if (key == "wheel") {
                // The wheel turns the box under the mouse.
                const QPoint at = combo->rect().center();
                // A vertical angle of -120 is one notch towards the user, which moves the box to
                // its next entry.
                QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(combo, &wheel);
                continue;
            }
            // An open list takes the keys.
            QWidget *target = QApplication::activePopupWidget();
            // The popup is a window around the list, and it is the list inside that handles Down,
            // Return and Escape, so the key goes to the popup's focus widget if it has one.
            if (target && target->focusWidget())
                target = target->focusWidget();
            // With no list open, the keys go where the user's typing goes.
            if (!target)
                target = QApplication::focusWidget();
            // Parses a name such as "Alt+Down" into one key and its modifiers, which the next line
            // sends together.
            const QKeySequence sequence(key);
            QTest::keyClick(target, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
            // Gives the list time to open or close, since the next round chooses its target by
            // whether a popup is active.
            QTest::qWait(100);
        }
        QApplication::processEvents();
        // A list still open here would mean that the last key did not reach it.
        QVERIFY(!QApplication::activePopupWidget());
        const bool first = picked == "21";
        QCOMPARE(f()->text("TxtCustName"),
                 picked.isEmpty() ? QString() : first ? QStringLiteral("Ravi") : QStringLiteral("Asha"));
        // Order 21 has two lines and order 23 has one.
        QCOMPARE(f()->rows("LstOrderChild").size(), picked.isEmpty() ? 0 : first ? 2 : 1);
        QVERIFY(f()->responder.boxes().isEmpty());
        if (picked.isEmpty()) {
            // The typed text stays in the box even though no order was loaded for it.
            QCOMPARE(combo->currentText(), typed);
            return;
        }
        QCOMPARE(combo->currentText(), picked);
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        // Order 22 was marked from the start; of the other two, just the picked one may have
        // changed to 1.
        QCOMPARE(c.stored(kMarks), (QList<QStringList>{{"21", first ? "1" : "0"}, {"22", "1"},
                                                      {"23", first ? "0" : "1"}}));
    }

    // In Update the loaded invoice's own order may stay, until another order is picked:
    // typed back, it is refused until the invoice is loaded again.
    void loadedOrderAfterAnotherPick()
    {
        // Marked before the window opens, as an order with an invoice is, so 21 is the one open
        // order left and index 0 picks it.
        f()->folder.db().execute("UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 23");
        c.addInvoice(34, 23, 8, {11});
        QVERIFY(c.show());
        f()->click("cmdUpdate");
        f()->type("TxtInvoiceNo", "34");
        f()->tab();
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Asha"));
        c.choose("CboOrderNo", 0);
        QCOMPARE(f()->text("CboOrderNo"), QStringLiteral("21"));
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Ravi"));
        // Turns 21 into 23 again: the box now names the loaded invoice's order while the other
        // fields show order 21, and saving that mixture would store one order's number with
        // another's customer.
        f()->type("CboOrderNo", "\b3");
        // Taken before the first save, so both refused saves and the final accepted one are
        // measured against the same rows.
        const auto header = c.stored(kHeader);
        const auto lines = c.stored(kLines);
        const QString refusal = QStringLiteral(
            "Order 23 is not the order shown; Cancel and load the invoice again. Nothing was saved.");
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{refusal});
        // Picking the order shown again does not undo the refusal: the invoice is
        // looked up again first.
        c.choose("CboOrderNo", 0);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), (QStringList{refusal, refusal}));
        QCOMPARE(c.stored(kHeader), header);
        QCOMPARE(c.stored(kLines), lines);
        QCOMPARE(qobject_cast<documents::HeaderLinesWindow *>(f()->window())->mode(),
                 QStringLiteral("Update"));
        // Leaving the number box loads the invoice again, and it saves as stored.
        f()->click("TxtInvoiceNo");
        f()->tab();
        QCOMPARE(f()->text("CboOrderNo"), QStringLiteral("23"));
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Asha"));
        f()->click("CmdSave");
        // Still the two refusals from before, so the third save went through without a message.
        QCOMPARE(f()->responder.boxes().size(), 2);
        // Saving writes the same row again because the stored costs agree with the people and
        // price: 150 × 80 = 12000 and 150 × 100 = 15000.
        QCOMPARE(c.stored(kHeader), header);
        QCOMPARE(c.stored(kLines), lines);
    }

    // 150 per plate, 80 and 100 people: 12000 and 15000, stored; the order is marked
    // and stays listed.
    void newInvoiceStored()
    {
        QVERIFY(c.show());
        addAndPick(0);
        // The order brought 50 and 80 people, so both boxes are changed and the costs have to
        // follow the new numbers.
        f()->setText("txtMinPpl", "80");
        f()->setText("txtMaxPpl", "100");
        QCOMPARE(c.label("lblCostMin"), QStringLiteral("12000"));
        QCOMPARE(c.label("lblCostMax"), QStringLiteral("15000"));
        // The odd seconds show that the time is stored to the second.
        f()->control<platform::DatePicker>("DTPicker1")->setValue(core::parseStoredDate("2024-06-01 09:00:07"));
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        // Customer, address, delivery date and cost per plate come from order 21; the invoice date
        // and the numbers of people are the ones entered here.
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"1", "21", "5", "5 Hill Road", "2024-06-01 09:00:07",
                                      "2024-03-09 18:45:10", "150", "80", "100", "12000",
                                      "15000"}}));
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"1", "10"}, {"1", "11"}}));
        QCOMPARE(c.stored(kMarks), (QList<QStringList>{{"21", "1"}, {"22", "1"}, {"23", "0"}}));
        QCOMPARE(f()->entries("CboOrderNo"), (QStringList{"21", "23"}));
        // After the save the form is empty for the next invoice; the cost labels go back to 0
        // while the boxes go blank.
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        QCOMPARE(f()->text("txtCPP"), QString());
        QCOMPARE(c.label("lblCostMin"), QStringLiteral("0"));
    }

    // Each row names the control to empty, the message expected and the control that has the focus
    // afterwards. Messages are compared whole, so their exact spelling is part of the check.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("order") << "CboOrderNo" << "Plz Select OrderNo." << "CboOrderNo";
        // The name box is disabled while adding and cannot take the focus, so it stays on the
        // button.
        QTest::newRow("customer") << "TxtCustName" << "Plz Enter Customer Name" << "CmdSave";
        QTest::newRow("address") << "TxtDeliveryAddress" << "Plz Enter Delivery Address" << "TxtDeliveryAddress";
        QTest::newRow("lines") << "LstOrderChild" << "Please enter atleast one item in Grid to continue!!!" << "CmdSave";
        QTest::newRow("cost per plate") << "txtCPP" << "Plz Enter CostPerPlate For An Order" << "txtCPP";
        QTest::newRow("min people") << "txtMinPpl" << "Plz Enter Minimum No Of People For an Order" << "txtMinPpl";
        QTest::newRow("max people") << "txtMaxPpl" << "Plz Enter Maximum No Of People For an Order" << "txtMaxPpl";
    }
    // Starts from a complete invoice and empties one thing, so the message can come from that
    // check alone.
    void saveChecks()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(c.show());
        addAndPick(0);
        if (emptied == "LstOrderChild")
            f()->control<platform::ReportList>("LstOrderChild")->clear();
        else
            f()->setText(emptied, "");
        // The box is disabled here, so it is emptied through the widget itself and not by way of
        // user input.
        if (emptied == "TxtCustName")
            f()->control<QLineEdit>("TxtCustName")->clear();
        // Puts the focus somewhere known before Save is clicked. Where CmdSave is expected
        // afterwards, the check moved the focus to no input box.
        f()->control("txtCPP")->setFocus();
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{message});
        QCOMPARE(f()->focused(), focus);
        QVERIFY(c.stored(kHeader).isEmpty());
    }

    // The first check, and the Delete mode, where only the number box takes the focus.
    void saveChecksInDelete()
    {
        QVERIFY(c.show());
        f()->click("cmdDelete");
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{"Plz Enter InvoiceNo"});
        QCOMPARE(f()->focused(), QStringLiteral("TxtInvoiceNo"));
        // A 0 counts as a number entered, so the first check passes and the next one, for the
        // order, speaks up.
        f()->type("TxtInvoiceNo", "0");
        f()->click("CmdSave");
        QCOMPARE(f()->responder.last().text, QStringLiteral("Plz Select OrderNo."));
        // In saveChecks() the same message moves the focus to CboOrderNo; in Delete mode that box
        // cannot take it.
        QCOMPARE(f()->focused(), QStringLiteral("CmdSave"));
    }

    // The box column is what the number box holds afterwards: a number that is not stored is
    // cleared away, while 0 and text without leading digits are left standing with no message.
    void lookup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("0") << "0" << QStringList() << "0" << false;
        QTest::newRow("text") << "abc" << QStringList() << "abc" << false;
        QTest::newRow("12abc loads 12") << "12abc" << QStringList() << "12abc" << true;
        QTest::newRow("missing number") << "13" << QStringList{kNoRecord} << "" << false;
    }
    void lookup()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, box);
        QFETCH(bool, loaded);
        // The items differ from those of order 21 (10 and 11) and run against number order, so the
        // rows expected below can come just from the invoice's own lines in stored order.
        c.addInvoice(12, 21, 5, {20, 10});
        QVERIFY(c.show());
        f()->click("cmdUpdate");
        f()->type("TxtInvoiceNo", typed);
        // A click elsewhere looks up first; after a miss the focus stays in the box.
        f()->click("TxtDeliveryAddress");
        QCOMPARE(f()->responder.texts(), messages);
        QCOMPARE(f()->text("TxtInvoiceNo"), box);
        QCOMPARE(f()->focused(),
                 messages.isEmpty() ? QStringLiteral("TxtDeliveryAddress") : QStringLiteral("TxtInvoiceNo"));
        QCOMPARE(f()->text("TxtCustName"), loaded ? QStringLiteral("Ravi") : QString());
        if (loaded) {
            // The invoice stores item numbers without prices, so the prices shown are those of the
            // menu.
            QCOMPARE(f()->rows("LstOrderChild"),
                     (QList<QStringList>{{"Halwa", "50", "20"}, {"Soup", "250", "10"}}));
            QCOMPARE(f()->control<platform::DatePicker>("DTPicker1")->value(),
                     core::parseStoredDate("2024-04-02 11:12:13"));
            QCOMPARE(c.label("lblCostMax"), QStringLiteral("15000"));
        }
        // Cancel from the box looks nothing up.
        f()->control("TxtInvoiceNo")->setFocus();
        // No invoice 13 is stored, so a lookup on leaving the box would add a message; the
        // unchanged list of texts below shows that none took place.
        f()->setText("TxtInvoiceNo", "13");
        f()->click("cmdCancel");
        QCOMPARE(f()->responder.texts(), messages);
        QVERIFY(c.enabled("cmdAdd"));
    }

    // Update after a hand-back: three lines written, customer and invoice date kept.
    void updateStored()
    {
        c.addInvoice(34, 23, 8, {11});
        QVERIFY(c.show());
        // Hands over the number as another window would, as text and without typing in the box.
        receiver()->receiveRecordNumber("34");
        f()->click("cmdUpdate"); // leaving the box loads the invoice first
        f()->tab();              // Update puts the focus back; leaving loads it again
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Asha"));
        // Adds Soup (250) and then Halwa (50). The cost per plate grows from the stored 150 to
        // 450, and with 80 and 100 people the costs become 36000 and 45000.
        c.addItem("CboMenuCategory", 0, 0);
        c.addItem("CboMenuCategory", 1, 0);
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"34", "23", "8", "9 Bay Road", "2024-04-02 11:12:13",
                                      "2024-04-10 20:00:05", "450", "80", "100", "36000",
                                      "45000"}}));
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"34", "11"}, {"34", "10"}, {"34", "20"}}));
        // Order 23 was unmarked before, and updating its invoice leaves it so.
        QCOMPARE(c.stored(kMarks).at(2), (QStringList{"23", "0"}));
    }

    // Delete: its lines, then its header; the order stays marked.
    void deleteStored()
    {
        c.f->folder.db().execute("UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 21");
        c.addInvoice(6, 21, 5, {10, 11});
        QVERIFY(c.show());
        f()->click("cmdDelete");
        f()->type("TxtInvoiceNo", "6");
        // The answer has to be queued before the click, because the question is asked while Save
        // is being handled.
        f()->responder.expect(MsgAnswer::Yes);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(f()->responder.last().icon, MsgIcon::Critical);
        QVERIFY(c.stored(kHeader).isEmpty());
        QVERIFY(c.stored(kLines).isEmpty());
        QCOMPARE(c.stored(kMarks).at(0), (QStringList{"21", "1"}));
        QCOMPARE(f()->control<QAbstractButton>("CmdSave")->text(), QStringLiteral("&Save"));
    }

    // An invoice names the order it shows; a failing line undoes header, lines and mark.
    void writesRefused_data()
    {
        // The kind selects what goes wrong between the pick and the save; the message needs to be
        // just a part of the text shown.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("typed order number")
            << "typed" << "Order 23 is not the order shown; pick it from the list. Nothing was saved.";
        QTest::newRow("order deleted since") << "gone" << "Order 21 no longer exists, so nothing was saved.";
        QTest::newRow("line insert fails") << "fault" << "line refused";
        QTest::newRow("number taken meanwhile")
            << "taken" << core::numberTakenMessage("1", 2);
        QTest::newRow("order invoiced by another copy")
            << "marked" << "Order 21 is invoiced already, so nothing was saved.";
        QTest::newRow("order invoiced here, still listed")
            << "again" << "Order 21 is invoiced already, so nothing was saved.";
    }
    // Whatever the cause, a refused save must leave the database as it was and the form filled in
    // Add mode, so that the user can correct the invoice and save again.
    void writesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QVERIFY(c.show());
        addAndPick(0);
        if (kind == "again") {
            // The list is read once: the order just invoiced is offered again.
            f()->click("CmdSave");
            QVERIFY(f()->responder.boxes().isEmpty());
            addAndPick(0);
        }
        // These changes come after the pick, so the window still holds what it read earlier and
        // Save has to find out for itself. In the fault case the trigger stops item 11 but lets
        // item 10 through, so a line is already written when the failure comes and must be undone.
        if (kind == "typed")
            f()->type("CboOrderNo", "\b3");
        else if (kind == "marked")
            f()->folder.db().execute("UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 21");
        else if (kind == "gone")
            f()->folder.db().execute("DELETE FROM CustOrder WHERE OrderNo = 21");
        else if (kind == "taken")
            c.addInvoice(1, 23, 8, {11});
        else if (kind == "fault")
            f()->folder.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON CustInvOrdChild "
                                     "WHEN NEW.MenuItemNo = 11 BEGIN SELECT RAISE(ABORT, "
                                     "'line refused'); END");
        // Taken after the interference, so the comparison covers what Save did and not the change
        // made by the test.
        const auto header = c.stored(kHeader);
        const auto lines = c.stored(kLines);
        const auto marks = c.stored(kMarks);
        f()->click("CmdSave");
        QVERIFY2(f()->responder.last().text.contains(message), qPrintable(f()->responder.last().text));
        QCOMPARE(c.stored(kHeader), header);
        QCOMPARE(c.stored(kLines), lines);
        QCOMPARE(c.stored(kMarks), marks);
        QVERIFY(c.enabled("CmdSave"));
        QCOMPARE(qobject_cast<documents::HeaderLinesWindow *>(f()->window())->mode(),
                 QStringLiteral("ADD"));
        QCOMPARE(f()->rows("LstOrderChild").size(), 2);
        QCOMPARE(f()->text("TxtCustName"), QStringLiteral("Ravi"));
        // Invoice 1 was stored by the test after Add had offered that number. The refusal moves
        // the box on to 2, and a second Save then succeeds, leaving two headers.
        if (kind == "taken") {
            QCOMPARE(f()->text("TxtInvoiceNo"), QStringLiteral("2"));
            f()->click("CmdSave");
            QCOMPARE(c.stored(kHeader).size(), 2);
        }
    }

    // A handed-back invoice prints and the window closes; "12abc" is no whole number
    // for the report: its message, and the window stays.
    void print_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("shown");
        QTest::newRow("stored invoice") << "12" << true;
        QTest::newRow("12abc") << "12abc" << false;
    }
    // Follows one number from the hand-back to the preview. The lookup takes "12abc" as 12, but
    // the report does not, although invoice 12 is stored in both rows.
    void print()
    {
        QFETCH(QString, number);
        QFETCH(bool, shown);
        c.addInvoice(12, 21, 5, {20, 10});
        QVERIFY(c.show());
        // Becomes null when the window is destroyed, so it can be tested after the print has
        // closed it; a plain pointer would dangle.
        QPointer<QWidget> window = f()->window();
        receiver()->receiveRecordNumber(number);
        f()->click("Command1");
        // A deletion put off with deleteLater() waits for the event loop, so it is carried out
        // here before the pointer is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), shown);
        const auto previews = testing::CustomerFixture::previews();
        QCOMPARE(previews.size(), shown ? 1 : 0);
        QCOMPARE(f()->responder.boxes().size(), shown ? 0 : 1);
        if (shown) {
            QCOMPARE(previews.first()->windowTitle(), QStringLiteral("DataReport7"));
            const QStringList texts = previews.first()->document().page(0).texts();
            // Both item names on the first page show that the invoice's lines reached the report.
            QVERIFY2(texts.contains("Halwa") && texts.contains("Soup"), qPrintable(texts.join('|')));
        }
    }
};

// These tests need widgets, focus and a QApplication, which this macro sets up before running
// them.
QTEST_MAIN(TestCustInvoice)
#include "tst_custinvoice.moc"
