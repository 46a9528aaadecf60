// The customer order window, opened through the main window's menu against a fresh database.
#include "core/storage/Lookups.h"
#include "CustomerFixture.h"

#include "core/HandBack.h"
#include "core/storage/Text.h"
#include "platform/DatePicker.h"
#include "platform/WindowTracker.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using platform::MsgAnswer;
using platform::MsgIcon;
using testing::kAlreadyPresent;
using testing::kDeleteQuestion;
using testing::kNoRecord;

namespace {
const QStringList kMenu{"&Transaction", "Cus&tomer", "O&rder"};
// The tests compare these columns by position, so a changed order or a new column has to be
// carried into the expected rows of newOrderStored and updateStored. The sort keeps a result with
// several orders comparable.
const char *const kHeader = "SELECT OrderNo, CustomerId, DeliveryAddress, CostPerPlate, MinPeople, "
                            "MaxPeople, OrderDate, DeliveryDate, InvoiceDone FROM CustOrder "
                            "ORDER BY OrderNo";
// typeof is SQLite's storage class: a number stored as the text "10" would read back the same as
// the integer 10, so the type is compared too. Sorting by rowid lets updateStored check the
// sequence of the lines as well as their content.
const char *const kLines = "SELECT OrderNo, MenuItemNo, typeof(MenuItemNo) FROM CustOrderChild "
                           "ORDER BY rowid";
} // namespace

// Each test drives the window by control name through f(), prepares or inspects the database
// through c, and reads the message boxes collected by the responder. QtTest calls init and cleanup
// around each data row too, so orders added for one row are not there for the next.
class TestCustOrder : public QObject
{
    Q_OBJECT
    testing::CustomerFixture c{kMenu};

    // Usable from init until cleanup, which resets the pointer behind it.
    testing::WindowFixture *f() { return c.f.get(); }
    core::RecordNumberReceiver *receiver() const
    {
        // The cast gives null when the window does not implement the interface, and the callers
        // use the result unchecked. They call it after c.show().
        return dynamic_cast<core::RecordNumberReceiver *>(c.f->window());
    }
    // Add, then a full order: customer entry `customer`, Soup and Tikka, people 50 and 80.
    void fillNewOrder(int customer = 1)
    {
        // Add has to come first, because the customer list is disabled in the default mode. The
        // customer entry counts from 0. The cost per plate is not set here: it comes from the two
        // lines, 250 + 120 = 370.
        f()->click("cmdAdd");
        c.choose("CboCustName", customer);
        // The blanks around the address are deliberate: newOrderStored expects them back from the
        // database untrimmed.
        f()->setText("TxtDeliveryAddress", " 7 Lake View ");
        c.addItem("CboMnuCategory", 0, 0);
        c.addItem("CboMnuCategory", 0, 1);
        f()->setText("txtMinPpl", "50");
        f()->setText("txtMaxPpl", "80");
    }
    // Update, then the number typed and the box left.
    void loadForUpdate(const QString &number)
    {
        f()->click("cmdUpdate");
        // The order loads while its number is typed. Leaving the box afterwards is the step that
        // would report a number without an order.
        f()->type("TxtOrderNo", number);
        f()->tab();
    }

private slots:
    void init()
    {
        c.start();
        c.seed();
    }
    void cleanup()
    {
        // A preview outlives the order window that opened it. Left open by the "stored order" row
        // of print, it would be counted in the "missing order" row, which expects none.
        testing::CustomerFixture::closePreviews();
        c.f.reset();
    }

    // The window maximised: the address box stays a few lines high, the item lists
    // take the room, the drop-down lists show a name.
    void layoutKeepsListsReadable()
    {
        QVERIFY(c.show());
        // Pending resize and layout events have to be handled before the sizes are measured.
        QApplication::processEvents();
        // An empty text means nothing was found squeezed; otherwise the failed comparison prints
        // what was returned. The address check below works the same way.
        QCOMPARE(c.squeezed({"CboCustName", "CboMnuCategory"}), QString());
    }

    // A long delivery address wraps at its words, with a vertical scroll bar only.
    void deliveryAddressWraps()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        QCOMPARE(c.addressWrapFault(), QString());
    }

    void opening()
    {
        QVERIFY(c.show());
        QCOMPARE(f()->window()->windowTitle(), QStringLiteral("CustomerOrder"));
        // The box is read-only as well as disabled in the default mode. The two are separate:
        // after a hand-back it is enabled but still read-only, as handBackAndPaste checks.
        QVERIFY(f()->control<QLineEdit>("TxtOrderNo")->isReadOnly());
        // Customers in stored order, same names kept apart.
        QCOMPARE(f()->entries("CboCustName"), (QStringList{"Asha", "Ravi", "Asha"}));
        QCOMPARE(f()->entries("CboMnuCategory"), (QStringList{"Starters", "Sweets", "Empty"}));
        // Index -1 is Qt's "nothing selected", so no customer is preset.
        QCOMPARE(f()->control<QComboBox>("CboCustName")->currentIndex(), -1);
        // The control's name is passed as the failure message, so a failing pass of the loop tells
        // which control it was.
        for (const char *on : {"cmdAdd", "cmdUpdate", "cmdDelete", "Command1", "CmdSearch"})
            QVERIFY2(c.enabled(on), on);
        for (const char *off : {"CmdSave", "cmdCancel", "CmdAddItem", "CmdDeleteItem",
                                "TxtOrderNo", "CboCustName", "txtCPP"})
            QVERIFY2(!c.enabled(off), off);
        // The labels start empty, whereas after Cancel they read 0, as costFigures shows.
        QCOMPARE(c.label("lblCostMin"), QString());
        QCOMPARE(c.label("lblCostMax"), QString());
    }

    // 250 and 120 give 370; deleting the first gives 120; with 50 and 80 people 6000
    // and 9600; emptying the boxes shows 0.
    void costFigures()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        // With no order stored yet, Add proposes number 1.
        QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("1"));
        c.choose("CboCustName", 0);
        c.addItem("CboMnuCategory", 0, 0);
        c.addItem("CboMnuCategory", 0, 1);
        // A row holds the item's name, its price and its number; the number is what goes into the
        // order lines table.
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Soup", "250", "10"}, {"Tikka", "120", "11"}}));
        QCOMPARE(f()->text("txtCPP"), QStringLiteral("370"));
        f()->clickRow("LstOrderChild", 0);
        f()->click("CmdDeleteItem");
        QCOMPARE(f()->text("txtCPP"), QStringLiteral("120"));
        QCOMPARE(f()->rows("LstOrderChild"), (QList<QStringList>{{"Tikka", "120", "11"}}));
        f()->type("txtMinPpl", "50");
        // The letter is dropped and the digits around it stay, which leaves 80. The cost labels
        // are compared without leaving the box first, so they have to follow the typing: 120 x 50
        // = 6000 and 120 x 80 = 9600.
        f()->type("txtMaxPpl", "8x0");
        QCOMPARE(f()->text("txtMaxPpl"), QStringLiteral("80"));
        QCOMPARE(c.label("lblCostMin"), QStringLiteral("6000"));
        QCOMPARE(c.label("lblCostMax"), QStringLiteral("9600"));
        // A typed cost per plate is added to and taken from; it may go negative.
        f()->setText("txtCPP", "");
        // The emptied box counts as 0, so taking Tikka away gives 0 - 120 = -120, and for 50
        // people -120 x 50 = -6000.
        f()->clickRow("LstOrderChild", 0);
        f()->click("CmdDeleteItem");
        QCOMPARE(f()->text("txtCPP"), QStringLiteral("-120"));
        QCOMPARE(c.label("lblCostMin"), QStringLiteral("-6000"));
        f()->click("cmdCancel");
        QCOMPARE(c.label("lblCostMin"), QStringLiteral("0"));
        QCOMPARE(c.label("lblCostMax"), QStringLiteral("0"));
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        // The responder has gathered messages since the start of the test, so this covers the
        // whole sequence: neither the negative cost nor Cancel may raise a box.
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void addItemRefused_data()
    {
        QTest::addColumn<int>("category"); // -1: none chosen
        QTest::addColumn<QString>("message");
        QTest::newRow("no category") << -1 << "Plz first select the MenuCategory";
        // Entry 2 is the category named "Empty": it can be chosen but offers no item, and gets the
        // same message as no category at all.
        QTest::newRow("category without items") << 2 << "Plz first select the MenuCategory";
        QTest::newRow("item already a line") << 0 << kAlreadyPresent;
    }
    void addItemRefused()
    {
        QFETCH(int, category);
        QFETCH(QString, message);
        QVERIFY(c.show());
        f()->click("cmdAdd");
        c.choose("CboCustName", 0);
        // For the duplicate case Soup becomes a line first, so that adding it again below is the
        // refused step.
        if (category == 0)
            c.addItem("CboMnuCategory", 0, 0);
        else if (category > 0)
            c.choose("CboMnuCategory", category);
        // Row -1 stands for a click below the rows, which selects no item.
        f()->clickRow("LstItemName", -1); // the empty part enables the buttons too
        QVERIFY(c.enabled("CmdAddItem"));
        if (category == 0)
            f()->clickRow("LstItemName", 0);
        // Taken after the preparation, since the duplicate case already has one line and a cost of
        // 250. The refusal must leave both as they are.
        const auto lines = f()->rows("LstOrderChild");
        const QString perPlate = f()->text("txtCPP");
        // Drops whatever the preparation may have raised, so that the next comparison sees the
        // refusal alone.
        f()->responder.clear();
        f()->click("CmdAddItem");
        QCOMPARE(f()->responder.texts(), QStringList{message});
        QCOMPARE(f()->responder.last().icon,
                 message == kAlreadyPresent ? MsgIcon::Information : MsgIcon::None);
        QCOMPARE(f()->rows("LstOrderChild"), lines);
        QCOMPARE(f()->text("txtCPP"), perPlate);
    }

    // Names that differ in case are both lines; the price is the first of that name's;
    // a name stored with a blank takes its own item's price.
    void addItemPrices()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        c.choose("CboCustName", 0);
        // The total is 50 + 50 + 80 = 180: HALWA is a second line beside Halwa, not a duplicate,
        // and takes the price found for the first of the two.
        c.addItem("CboMnuCategory", 1, 0);
        c.addItem("CboMnuCategory", 1, 1);
        c.addItem("CboMnuCategory", 0, 2);
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Halwa", "50", "20"}, {"HALWA", "50", "21"}, {"Vada", "80", "12"}}));
        QCOMPARE(f()->text("txtCPP"), QStringLiteral("180"));
        QVERIFY(f()->responder.boxes().isEmpty());
    }

    void lookup_data()
    {
        QTest::addColumn<bool>("order1");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave"); // "" stays, "Tab", or a click in the item list
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lines");
        // Typing 12 passes through 1, which is a stored order here with two lines. Those must be
        // replaced when the 2 arrives: one line is expected, not three.
        QTest::newRow("12 with order 1") << true << "12" << "" << "12" << QStringList() << 1;
        // Here the passing 1 matches no order, and no message may appear while the number is still
        // being typed.
        QTest::newRow("12 without order 1") << false << "12" << "" << "12" << QStringList() << 1;
        // The leading zero still finds order 12, and leaving the box rewrites the number as 12.
        // The order must not be listed a second time by that.
        QTest::newRow("012 listed once") << false << "012" << "Tab" << "12" << QStringList() << 1;
        QTest::newRow("missing number, Tab") << false << "99" << "Tab" << "" << QStringList{kNoRecord} << 0;
        QTest::newRow("missing number, clicked away") << false << "99" << "click" << "" << QStringList{kNoRecord} << 0;
        // Without leaving the box a missing number is neither reported nor cleared.
        QTest::newRow("missing number typed on") << false << "99" << "" << "99" << QStringList() << 0;
    }
    void lookup()
    {
        QFETCH(bool, order1);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(QString, box);
        QFETCH(QStringList, messages);
        QFETCH(int, lines);
        if (order1)
            c.addOrder(1, 5, {10, 11});
        // The arguments are the order number, the customer's id and the item numbers. The fixture
        // fills in the rest, among it a cost per plate of 370, 80 as the most people, and fixed
        // dates.
        c.addOrder(12, 3, {20});
        QVERIFY(c.show());
        f()->click("cmdUpdate");
        QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        f()->type("TxtOrderNo", typed);
        if (leave == "Tab")
            f()->tab();
        else if (leave == "click")
            f()->clickRow("LstItemName", -1);
        QCOMPARE(f()->responder.texts(), messages);
        QCOMPARE(f()->text("TxtOrderNo"), box);
        QCOMPARE(f()->rows("LstOrderChild").size(), lines);
        if (lines) {
            QCOMPARE(f()->rows("LstOrderChild").first(), (QStringList{"Halwa", "50", "20"}));
            // Customer 3 is entry 0, the first of the two named Asha.
            QCOMPARE(f()->control<QComboBox>("CboCustName")->currentIndex(), 0);
            // The cost shown is the one stored with the order, not the sum of its lines: Halwa
            // alone would give 50. The label follows from it, 370 x 80 = 29600.
            QCOMPARE(f()->text("txtCPP"), QStringLiteral("370"));
            QCOMPARE(c.label("lblCostMax"), QStringLiteral("29600"));
        } else {
            QCOMPARE(f()->text("TxtDeliveryAddress"), QString());
        }
        if (!messages.isEmpty()) {
            // A miss keeps the focus in the number box and the click does nothing (it
            // would enable the item buttons): the digits typed next go there.
            QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
            QVERIFY(!c.enabled("CmdAddItem"));
            // The keys go to whichever widget really has the focus, not to a named control, so the
            // digits arriving in the number box prove where it is. They then load order 12.
            QTest::keyClicks(QApplication::focusWidget(), "12");
            QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("12"));
            QCOMPARE(f()->rows("LstOrderChild").size(), 1);
        }
    }

    // Pasted text and 0 load nothing; a hand-back loads in the default mode, reports a
    // miss, and loads nothing while adding.
    void handBackAndPaste()
    {
        // The items are given in the order 11, 10 so that the expected rows show the lines in
        // stored order rather than sorted by item number.
        c.addOrder(4, 5, {11, 10});
        QVERIFY(c.show());
        receiver()->receiveRecordNumber("4");
        QCOMPARE(f()->rows("LstOrderChild"),
                 (QList<QStringList>{{"Tikka", "120", "11"}, {"Soup", "250", "10"}}));
        QVERIFY(c.enabled("TxtOrderNo"));
        QVERIFY(c.enabled("cmdCancel"));
        QVERIFY(f()->control<QLineEdit>("TxtOrderNo")->isReadOnly());
        QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        QCOMPARE(f()->control<platform::DatePicker>("DTOrder")->value(),
                 core::parseStoredDate("2024-03-01 10:15:30"));
        // Pasting: a text without a number leaves the window as it is.
        f()->click("cmdUpdate");
        // insert replaces the selected text in one step, as a paste does, while type goes key by
        // key. The two lines of order 4, loaded by the hand-back, must still be there afterwards.
        f()->control<QLineEdit>("TxtOrderNo")->selectAll();
        f()->control<QLineEdit>("TxtOrderNo")->insert("abc");
        QCOMPARE(f()->rows("LstOrderChild").size(), 2);
        QVERIFY(f()->responder.boxes().isEmpty());
        f()->click("cmdCancel");
        receiver()->receiveRecordNumber("8");
        QCOMPARE(f()->responder.texts(), QStringList{kNoRecord});
        QCOMPARE(f()->text("TxtOrderNo"), QString());
        f()->click("cmdCancel");
        f()->click("cmdAdd");
        // Order 4 exists, so the empty list below comes from the window ignoring the hand-back
        // while adding, not from a failed lookup.
        receiver()->receiveRecordNumber("4");
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        QCOMPARE(f()->text("TxtDeliveryAddress"), QString());
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        // The control expected to have the focus after the refusal. For the first row saveChecks
        // expects CmdSave instead, because the number box is disabled while adding.
        QTest::addColumn<QString>("focus");
        QTest::newRow("number") << "TxtOrderNo" << "Plz Enter Order No" << "TxtOrderNo";
        QTest::newRow("customer") << "CboCustName" << "Plz Select Customer Name" << "CboCustName";
        QTest::newRow("address") << "TxtDeliveryAddress" << "Plz Enter Delivery Address" << "TxtDeliveryAddress";
        QTest::newRow("lines") << "LstOrderChild" << "Please enter atleast one item in Grid to continue!!!" << "CmdSave";
        QTest::newRow("cost per plate") << "txtCPP" << "Plz Enter CostPerPlate For An Order" << "txtCPP";
        QTest::newRow("min people") << "txtMinPpl" << "Plz Enter Minimum No Of People For an Order" << "txtMinPpl";
        QTest::newRow("max people") << "txtMaxPpl" << "Plz Enter Maximum No Of People For an Order" << "txtMaxPpl";
    }
    void saveChecks()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(c.show());
        // Starting from a complete order and emptying one part makes exactly one check fail, so
        // each row meets its own message.
        fillNewOrder();
        // The list is cleared on the widget itself, not with CmdDeleteItem, which would also take
        // the prices off the cost per plate. The number box is likewise cleared directly, as it is
        // disabled here.
        if (emptied == "CboCustName")
            f()->control<QComboBox>("CboCustName")->setCurrentIndex(-1);
        else if (emptied == "LstOrderChild")
            f()->control<platform::ReportList>("LstOrderChild")->clear();
        else if (emptied == "TxtOrderNo")
            f()->control<QLineEdit>("TxtOrderNo")->clear();
        else
            f()->setText(emptied, "");
        // Puts the focus in a known box before Save is pressed, so a later match is not left over
        // from filling the order.
        f()->control("txtMinPpl")->setFocus();
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{message});
        // The number box is disabled while adding: the focus stays on the button pressed.
        QCOMPARE(f()->focused(), emptied == "TxtOrderNo" ? QStringLiteral("CmdSave") : focus);
        // A refused save stays in the editing mode, so the user can correct the entry and press
        // Save again.
        QCOMPARE(c.f->window()->findChild<QAbstractButton *>("CmdSave")->isEnabled(), true);
        QVERIFY(c.stored(kHeader).isEmpty());
    }

    // In Delete mode only the number box is enabled: a failing check keeps the focus.
    void saveChecksInDelete()
    {
        QVERIFY(c.show());
        f()->click("cmdDelete");
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{"Plz Enter Order No"});
        QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        // 0 is enough to pass the check for a number although no such order exists, so the next
        // check in line, the customer, is the one that fails.
        f()->type("TxtOrderNo", "0");
        f()->click("CmdSave");
        QCOMPARE(f()->responder.last().text, QStringLiteral("Plz Select Customer Name"));
        // The customer list is disabled: the focus stays on the button pressed.
        QCOMPARE(f()->focused(), QStringLiteral("CmdSave"));
    }

    void newOrderStored()
    {
        QVERIFY(c.show());
        // Entry 2 is the second Asha, stored as customer 8. A window that looked the customer up
        // by name would write the first one, customer 3.
        fillNewOrder(2);
        auto *orderDate = f()->control<platform::DatePicker>("DTOrder");
        orderDate->setValue(core::parseStoredDate("2024-05-06 07:08:09"));
        f()->control<platform::DatePicker>("DTDelivery")->setValue(core::parseStoredDate("2024-05-20 19:30:00"));
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"1", "8", " 7 Lake View ", "370", "50", "80",
                                      "2024-05-06 07:08:09", "2024-05-20 19:30:00", "0"}}));
        QCOMPARE(c.stored(kLines),
                 (QList<QStringList>{{"1", "10", "integer"}, {"1", "11", "integer"}}));
        // Back in the default mode, empty.
        QCOMPARE(f()->text("TxtOrderNo"), QString());
        QVERIFY(f()->rows("LstOrderChild").isEmpty());
        QVERIFY(c.enabled("cmdAdd"));
        QVERIFY(!c.enabled("CmdSave"));
        // Saving has emptied the window, so Command1 finds no order to print and asks for one.
        f()->click("Command1");
        QCOMPARE(f()->responder.texts(), QStringList{"First search the details"});
    }

    // An Update that removed and added lines writes exactly the lines shown; an order
    // saved unchanged keeps its dates to the second and its own same-named customer.
    void updateStored()
    {
        c.addOrder(5, 8, {10, 11});
        QVERIFY(c.show());
        loadForUpdate("5");
        QCOMPARE(f()->control<QComboBox>("CboCustName")->currentIndex(), 2);
        f()->clickRow("LstOrderChild", 0);
        f()->click("CmdDeleteItem");
        // The cost starts from the stored 370: minus 250 for Soup, plus 50 for Halwa, plus 250 for
        // Soup again gives 420.
        c.addItem("CboMnuCategory", 1, 0);
        c.addItem("CboMnuCategory", 0, 0);
        f()->click("CmdSave");
        QVERIFY(f()->responder.boxes().isEmpty());
        QCOMPARE(c.stored(kHeader),
                 (QList<QStringList>{{"5", "8", "5 Hill Road", "420", "50", "80",
                                      "2024-03-01 10:15:30", "2024-03-09 18:45:10", "0"}}));
        // Tikka kept its place, and Soup, removed and added again, now comes last. The stored
        // lines follow the list as shown, not their earlier order.
        QCOMPARE(c.stored(kLines), (QList<QStringList>{{"5", "11", "integer"},
                                                      {"5", "20", "integer"},
                                                      {"5", "10", "integer"}}));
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
        // A second order shows that the deletion is limited to the number typed, in the header
        // table and in the lines table.
        c.addOrder(5, 3, {10});
        c.addOrder(6, 5, {11});
        QVERIFY(c.show());
        f()->click("cmdDelete");
        QCOMPARE(f()->focused(), QStringLiteral("TxtOrderNo"));
        f()->type("TxtOrderNo", "5");
        // The answer has to be queued before the click, because the question comes up and is
        // answered during it.
        f()->responder.expect(answer);
        f()->click("CmdSave");
        QCOMPARE(f()->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(f()->responder.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(f()->responder.last().icon, MsgIcon::Critical);
        const bool yes = answer == MsgAnswer::Yes;
        QCOMPARE(c.stored("SELECT OrderNo FROM CustOrder ORDER BY OrderNo").size(), yes ? 1 : 2);
        const QList<QStringList> linesLeft =
            yes ? QList<QStringList>{{"6"}} : QList<QStringList>{{"5"}, {"6"}};
        QCOMPARE(c.stored("SELECT OrderNo FROM CustOrderChild ORDER BY rowid"), linesLeft);
        // The caption tells the mode: after No the window stays in Delete mode with order 5 still
        // shown, after Yes it is back in the default mode and empty.
        QCOMPARE(f()->control<QAbstractButton>("CmdSave")->text(),
                 yes ? QStringLiteral("&Save") : QStringLiteral("&Delete"));
        QCOMPARE(f()->text("TxtOrderNo"), yes ? QString() : QStringLiteral("5"));
        QCOMPARE(f()->rows("LstOrderChild").size(), yes ? 0 : 1);
    }

    // Nothing is written for another order or under a number already stored; a failing
    // line insert undoes the header too.
    // Leaving the customer list without a customer keeps the focus there; Cancel never asks.
    void customerLeaveCheck()
    {
        QVERIFY(c.show());
        f()->click("cmdAdd");
        f()->control("CboCustName")->setFocus();
        f()->tab();
        QCOMPARE(f()->responder.texts(), QStringList{"Please Select Customer Name"});
        QCOMPARE(f()->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f()->focused(), QStringLiteral("CboCustName"));
        // Leaving by mouse is checked like leaving by Tab: a second message appears and the focus
        // returns to the list.
        f()->click("txtCPP");
        QCOMPARE(f()->responder.boxes().size(), 2);
        QCOMPARE(f()->focused(), QStringLiteral("CboCustName"));
        f()->click("cmdCancel");
        // The click on Cancel also leaves the customer list without a customer, yet the count
        // stays at 2.
        QCOMPARE(f()->responder.boxes().size(), 2);
        QVERIFY(c.enabled("cmdAdd"));
    }

    // A handed-back order is printed in its preview and the window closes; a number the
    // report refuses is reported and the window stays.
    void print_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("shown");
        QTest::newRow("stored order") << "3" << true;
        QTest::newRow("missing order") << "4" << false;
    }
    void print()
    {
        QFETCH(QString, number);
        QFETCH(bool, shown);
        c.addOrder(3, 5, {10, 11});
        QVERIFY(c.show());
        // QPointer turns null when the window is destroyed; a plain pointer would dangle after the
        // print closes it.
        QPointer<QWidget> window = f()->window();
        receiver()->receiveRecordNumber(number);
        f()->click("Command1");
        // A widget released with deleteLater is destroyed once control returns to the event loop,
        // which does not happen inside a test function. Sending the deferred deletes by hand makes
        // the closed window really go before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), shown);
        const auto previews = testing::CustomerFixture::previews();
        QCOMPARE(previews.size(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(previews.first()->windowTitle(), QStringLiteral("DataReport6"));
            const QStringList texts = previews.first()->document().page(0).texts();
            QVERIFY2(texts.contains("Soup") && texts.contains("Tikka"), qPrintable(texts.join('|')));
            // The responder belongs to the fixture, not to the window, so it can still be asked
            // after the window is gone.
            QVERIFY(f()->responder.boxes().isEmpty());
        } else {
            // The hand-back reports the miss and empties the box: nothing to print.
            QCOMPARE(f()->responder.texts(), (QStringList{kNoRecord, "First search the details"}));
        }
    }

    void writesRefused_data()
    {
        // Selects the preparation in writesRefused. The message need only be contained in the last
        // box, so other text may stand around it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("update without a stored number")
            << "update" << "No record has the number 0, so nothing was saved.";
        QTest::newRow("delete of an order deleted since it was shown")
            << "delete" << "Order 7 was changed by another copy of the program after it was "
                           "shown here, so nothing was deleted. Look it up again to see the change.";
        // Number 1 is the one taken meanwhile and 2 the next free one, the same 2 that the number
        // box is expected to show afterwards.
        QTest::newRow("number taken meanwhile")
            << "taken" << core::numberTakenMessage("1", 2);
        QTest::newRow("line insert fails") << "fault" << "line refused";
    }
    void writesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QVERIFY(c.show());
        if (kind == "update") {
            // The boxes filled by hand, the number a pasted text without a number.
            f()->click("cmdUpdate");
            // fillNewOrder clicks cmdAdd again, but the expected message is still that of an
            // update: "x" gives the number 0, which no record has.
            fillNewOrder();
            f()->control<QLineEdit>("TxtOrderNo")->setText("x");
        } else if (kind == "delete") {
            // Another copy of the program deletes the order after it was looked up.
            c.addOrder(7, 3, {10});
            f()->click("cmdDelete");
            f()->type("TxtOrderNo", "7");
            // The number box is left while order 7 is still stored, so leaving it cannot report a
            // miss once the rows are deleted below.
            f()->control("LstOrderChild")->setFocus();
            f()->folder.db().execute("DELETE FROM CustOrder");
            f()->folder.db().execute("DELETE FROM CustOrderChild");
            f()->responder.expect(MsgAnswer::Yes);
        } else {
            // Add has proposed number 1 and the window holds on to it, so storing another order 1
            // now makes the number collide at Save.
            fillNewOrder();
            if (kind == "taken")
                c.addOrder(1, 5, {20});
            else
                f()->folder.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON CustOrderChild "
                                         "WHEN NEW.MenuItemNo = 11 BEGIN SELECT RAISE(ABORT, "
                                         "'line refused'); END");
        }
        // Taken after the preparation, so the order added or deleted behind the window's back is
        // not mistaken for something Save did.
        const auto before = c.stored(kHeader);
        f()->click("CmdSave");
        QVERIFY2(f()->responder.last().text.contains(message), qPrintable(f()->responder.last().text));
        QCOMPARE(c.stored(kHeader), before);
        // The one line allowed in the "taken" case belongs to the order stored meanwhile; in the
        // other cases no line may remain.
        QVERIFY(c.stored(kLines).size() <= (kind == "taken" ? 1 : 0));
        QVERIFY(c.enabled("CmdSave"));
        if (kind == "taken") {
            // The next free number is proposed; the next Save stores what was typed.
            QCOMPARE(f()->text("TxtOrderNo"), QStringLiteral("2"));
            f()->click("CmdSave");
            QCOMPARE(c.stored(kHeader).size(), 2);
            // One line of the order stored meanwhile plus Soup and Tikka of the new one.
            QCOMPARE(c.stored(kLines).size(), 3);
        } else if (kind == "fault") {
            QCOMPARE(f()->rows("LstOrderChild").size(), 2);
            QCOMPARE(f()->text("txtMinPpl"), QStringLiteral("50"));
        }
    }
};

// Supplies main with a QApplication and runs the private slots. The moc output is included below
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestCustOrder)
#include "tst_custorder.moc"
