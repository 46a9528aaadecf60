// The customer window, opened through the main window's menu against a fresh database.
#include "platform/MessageBox.h"
#include "support/MasterWindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using platform::MsgAnswer;

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Customer Details")};
const QString kList = QStringLiteral("LstCustomerDetails");
// The order matters: saveChecks() pairs its texts with these names by position, and
// boxesLeftEmpty() expects Tab to walk them in this order. The number box is left out, so code
// that needs it names it separately.
const QStringList kBoxes{"TxtCustomerName", "TxtAddress", "TxtPinCode", "TxtPhone", "TxtMobile"};
const QString kSelect = QStringLiteral("Plz Select a Customer From the List");
// typeof(Mobile) is read as well because a NULL and an empty text would both come back as an empty
// string; the seventh column tells them apart as "null" or "text". The sort by number lets tests
// take first() and last() as the lowest and highest customer.
const char *const kStored = "SELECT CustomerId, Name, Address, PinCode, Phone, Mobile, "
                            "typeof(Mobile) FROM Customer ORDER BY CustomerId";
} // namespace

// Drives the customer window with clicks and keys through f, and compares the outcome with the
// window's state through c and with the table through stored(). The constructor and the overridden
// addRow() give the base class what is particular to customers, and the _data slots supply the
// rows for the test of the same name. Rows added with addCustomer() go straight into the table, so
// tests that need them on show add them before open().
class TestCustomer : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    TestCustomer()
        : MasterWindowTest({kMenu, "Customer", "CustomerId", {"TxtCustomerId", kBoxes, kList}, kSelect,
                            "No Records to delete"})
    {
    }

private:
    // Gives each row a name made from its number, so row 3 is "Cust3", and takes the defaults of
    // addCustomer() for the rest.
    void addRow(int id) override { addCustomer(id, QStringLiteral("Cust%1").arg(id)); }
    // Writes past the window, so texts with outer blanks reach the table as given. The mobile is a
    // QVariant so that a test can pass QVariant() and store NULL, as opposed to an empty text.
    void addCustomer(int id, const QString &name, const QString &address = "1 Road",
                     const QString &pin = "560001", const QString &phone = "0801",
                     const QVariant &mobile = QString("9000"))
    {
        // No columns are named, so the six values must match the table's columns in number and
        // order.
        f->folder.db().execute("INSERT INTO Customer VALUES (?, ?, ?, ?, ?, ?)",
                               {id, name, address, pin, phone, mobile});
    }
    // Reads the table and not the window's list, because the list shows trimmed texts and would
    // hide blanks that were stored.
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }

private slots:
    void controls_data()
    {
        // Declares the columns, so it must run before the first newRow(); each row then has to
        // stream its values in the same order and types.
        controlColumns();
        QTest::newRow("TxtCustomerId") << "TxtCustomerId" << "Customer Id" << "" << 32767;
        QTest::newRow("TxtCustomerName") << "TxtCustomerName" << "Name" << "Enter Customer Name" << 45;
        QTest::newRow("TxtAddress") << "TxtAddress" << "Address" << "Enter Customer Address" << 200;
        QTest::newRow("TxtPinCode") << "TxtPinCode" << "Pin Code" << "Enter Pin Code" << 6;
        QTest::newRow("TxtPhone") << "TxtPhone" << "Phone No." << "Enter Phone No" << 15;
        // The full stop sits differently here than in the phone row: "Phone No" with "Enter Phone
        // No." against "Phone No." with "Enter Phone No". The texts are compared as they stand, so
        // copying one row over the other breaks the test.
        QTest::newRow("TxtMobile") << "TxtMobile" << "Phone No" << "Enter Phone No." << 15;
        QTest::newRow("cmdAdd") << "cmdAdd" << "&Add" << "Click to add a record" << 0;
        QTest::newRow("CmdSave") << "CmdSave" << "&Save" << "Click to Save a Record" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate" << "&Update" << "Click to Update a Record" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel" << "&Cancel" << "Click to Cancel a Record" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete" << "&Delete" << "Click to delete a record" << 0;
    }
    void layout()
    {
        QVERIFY(open());
        // The Mismatch helpers return an empty string when all agrees, so a failed comparison
        // prints what differs. The two blanks in "Customer  Information" are part of the expected
        // text.
        QCOMPARE(c->windowMismatch("FrmCustomer", "Customer Details", "Customer  Information"),
                 QString());
        // The boxes in the frame "Details", the buttons in a frame to its right from top
        // to bottom, the list below both.
        QCOMPARE(c->framesMismatch(Qt::Vertical, "Details"), QString());
        QCOMPARE(f->control("fraButtons")->y(), f->control("fraDetails")->y());
        // Tested as a flag, since an alignment also carries a vertical part and would not equal
        // AlignRight alone.
        QVERIFY(f->control<QLineEdit>("TxtPhone")->alignment() & Qt::AlignRight);
        // The address box keeps both scroll bars and does not wrap.
        auto *address = f->control<QPlainTextEdit>("TxtAddress");
        // Ends the test here if no such text box was found, before the pointer is used below.
        QVERIFY(address);
        QCOMPARE(address->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(address->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(address->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void opening()
    {
        // Number 7 goes in before 2, so a list in order of insertion would fail. Its blanks and
        // NULL mobile exercise the trimming and the empty cell.
        addCustomer(7, "  Zed  ", " 9 Lane ", "560009", "0807 ", QVariant());
        addCustomer(2, "Ann", "1 Road\nBlock 2", "560001", "0801", "9000");
        QVERIFY(open());
        // In key order, trimmed, a missing value empty; the first row selected.
        QCOMPARE(c->listMismatch({"Customer ID", "Name", "Address", "PinCode", "Phone No", "Mobile No"},
                                 {{"2", "Ann", "1 Road\nBlock 2", "560001", "0801", "9000"},
                                  {"7", "Zed", "9 Lane", "560009", "0807", ""}}),
                 QString());
        QCOMPARE(c->modeTableMismatch(""), QString());
        // The row selected at opening does not fill the boxes; only the click below does.
        QCOMPARE(c->boxTexts(), c->noTexts());
        // A pick copies the row's trimmed texts, column by column.
        f->clickRow(kList, 1);
        QCOMPARE(c->boxTexts(), QStringList({"7", "Zed", "9 Lane", "560009", "0807", ""}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void saveChecks_data()
    {
        // Five texts, so the mobile box is never filled: no check asks for it.
        QTest::addColumn<QStringList>("texts"); // number, name, address, pincode, phone
        QTest::addColumn<QString>("from");      // the box that has the focus when Save is pressed
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With no number the focus is expected to stay on the pressed button, while the other rows
        // expect it in the box that the message names.
        QTest::newRow("no number")
            << QStringList{"", "Ann", "a", "1", "2"} << "TxtMobile" << kSelect << "CmdSave";
        QTest::newRow("nothing, from the phone box")
            << QStringList{"1", "", "", "", ""} << "TxtPhone" << "Plz Enter Customer Name"
            << "TxtCustomerName";
        QTest::newRow("no name, from the empty pincode box")
            << QStringList{"1", "", "a", "", "2"} << "TxtPinCode" << "Plz Enter Customer Name"
            << "TxtCustomerName";
        QTest::newRow("no address")
            << QStringList{"1", "Ann", "", "1", "2"} << "TxtMobile" << "Plz Enter Address"
            << "TxtAddress";
        QTest::newRow("no pincode, from the empty phone box")
            << QStringList{"1", "Ann", "a", "", ""} << "TxtPhone" << "Plz Enter Pincode"
            << "TxtPinCode";
        QTest::newRow("no phone")
            << QStringList{"1", "Ann", "a", "1", ""} << "TxtMobile" << "Plz Enter One  ContactNo"
            << "TxtPhone";
    }
    void saveChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, from);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // Add has already put a number in this box, so the row's text must replace it, also when
        // that text is empty.
        f->setText("TxtCustomerId", texts.first());
        // The texts start with the number, so they run one ahead of kBoxes: i = 1 goes to
        // TxtCustomerName and i = 4 to TxtPhone.
        for (int i = 1; i < texts.size(); ++i)
            f->setText(kBoxes.at(i - 1), texts.at(i));
        f->control(from)->setFocus(Qt::OtherFocusReason);
        // Save's own check speaks, for the first empty box in check order, whatever box
        // had the focus.
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        // The table started empty, so any row here would come from the refused Save.
        QVERIFY(stored().isEmpty());
    }

    // No box checks anything when it is left: every box may be left empty or blank.
    void boxesLeftEmpty_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void boxesLeftEmpty()
    {
        QFETCH(QString, content);
        QVERIFY(open());
        f->click("cmdAdd");
        for (int i = 0; i < kBoxes.size(); ++i) {
            f->setText(kBoxes.at(i), content);
            f->control(kBoxes.at(i))->setFocus(Qt::OtherFocusReason);
            f->tab();
            // For i = 0 to 3 the next box is expected; at i = 4, the mobile box, i + 1 is no
            // longer below 5 and Tab must reach CmdSave.
            QCOMPARE(f->focused(), i + 1 < kBoxes.size() ? kBoxes.at(i + 1) : "CmdSave");
        }
        // A press on Cancel from an empty box acts too.
        f->control(kBoxes.first())->setFocus(Qt::OtherFocusReason);
        f->click("cmdCancel");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    void blanksSavedAsTyped()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        // Save refuses an empty name but takes three blanks, so its check looks at the text
        // untrimmed.
        f->type("TxtCustomerName", "   ");
        f->tab();
        // The keys go to whatever widget has the focus, so a wrong Tab order would put the texts
        // in the wrong columns.
        QTest::keyClicks(QApplication::focusWidget(), "  ");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "560001");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "0801");
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        // The mobile box was never touched, and is stored as an empty text, not as NULL.
        QCOMPARE(stored(), QList<QStringList>({{"1", "   ", "  ", "560001", "0801", "", "text"}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"1", "", "", "560001", "0801", ""}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    // Leaving the phone box enables Save: while adding or editing, the only modes in
    // which the box can be left, Save is enabled already and stays so.
    void leavingThePhoneBox_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("adding, Tab") << false << true;
        QTest::newRow("adding, a click in the mobile box") << false << false;
        QTest::newRow("editing, Tab") << true << true;
    }
    void leavingThePhoneBox()
    {
        QFETCH(bool, editing);
        QFETCH(bool, byTab);
        addCustomer(1, "Ann");
        QVERIFY(open());
        if (editing) {
            f->clickRow(kList, 0);
            f->click("cmdUpdate");
        } else {
            f->click("cmdAdd");
        }
        // Typing leaves the focus in the phone box, which the steps below need in order to leave
        // it.
        f->type("TxtPhone", "12");
        // Save switched off behind the window's back: leaving the box switches it on.
        f->control("CmdSave")->setEnabled(false);
        if (byTab)
            f->tab();
        else
            f->click("TxtMobile");
        QCOMPARE(f->focused(), QStringLiteral("TxtMobile"));
        QVERIFY(c->enabled("CmdSave"));
        QCOMPARE(c->modeTableMismatch(editing ? "UPDATE" : "ADD"), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // Save and Cancel by their access keys leave the focus in the phone box while the
    // default mode disables it: Save must stay disabled all the same.
    void accessKeyFromThePhoneBox_data()
    {
        QTest::addColumn<int>("key");
        // The number of rows expected in the table afterwards: one after Save, none after Cancel.
        QTest::addColumn<int>("stored");
        QTest::newRow("Save") << int(Qt::Key_S) << 1;
        QTest::newRow("Cancel") << int(Qt::Key_C) << 0;
    }
    void accessKeyFromThePhoneBox()
    {
        QFETCH(int, key);
        QFETCH(int, stored);
        QVERIFY(open());
        f->click("cmdAdd");
        f->setText("TxtCustomerName", "Ann");
        f->setText("TxtAddress", "1 Road");
        f->setText("TxtPinCode", "560001");
        f->type("TxtPhone", "0801");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        // A button pressed by its access key acts a moment later, so the mode is polled until it
        // is back to the default.
        QTRY_COMPARE(c->mode(), QString(""));
        // The fetched value hides the method of the same name, hence this->.
        QCOMPARE(this->stored().size(), stored);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void saveAndEdit()
    {
        addCustomer(4, "  Bob  ", "  7 Hill Rd ", "  560002", "0809 ", QVariant());
        QVERIFY(open());
        f->click("cmdAdd");
        // The highest number in the table is 4, so Add offers 5.
        QCOMPARE(f->text("TxtCustomerId"), QStringLiteral("5"));
        f->type("TxtCustomerName", " Ann  Lee ");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "12 Main St");
        // Return starts a new line in the address box and does not leave it; the row stored below
        // holds it as "\n".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Flat 3 ");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "560001");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "0801234");
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored().last(), QStringList({"5", " Ann  Lee ", "12 Main St\nFlat 3 ", "560001",
                                               "0801234", "", "text"}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());

        // An edit writes the list's trimmed texts back; a missing mobile becomes "".
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtCustomerName"));
        f->type("TxtMobile", "77");
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        // Only the mobile was typed, yet "  Bob  " is now "Bob": the other boxes were filled from
        // the list, and Save wrote them all.
        QCOMPARE(stored().first(),
                 QStringList({"4", "Bob", "7 Hill Rd", "560002", "0809", "77", "text"}));
        QCOMPARE(f->rows(kList).size(), 2);
        QCOMPARE(c->modeTableMismatch(""), QString());

        // Cancel writes nothing.
        f->clickRow(kList, 1);
        f->click("cmdUpdate");
        f->type("TxtCustomerName", "xyz");
        f->click("cmdCancel");
        // Index 1 is the name. Its outer blanks are still there, so not even the trimmed texts
        // from the list were written back.
        QCOMPARE(stored().last().at(1), QStringLiteral(" Ann  Lee "));
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    void deleting_data()
    {
        deletingColumns();
        const QString order = "INSERT INTO CustOrder (OrderNo, CustomerId) VALUES (%1, %2)";
        const QString invoice =
            "INSERT INTO CustInvoice (InvoiceNo, OrderNo, CustomerId) VALUES (%1, %2, %3)";
        // The arguments fill the lowest marker first, giving VALUES (5, 1): order 5 of customer 1.
        // Orders and invoices in the refused cases have numbers other than 1, so only the
        // CustomerId can match.
        refused("used by a customer order", {order.arg(5).arg(1)});
        // Gives VALUES (6, 9, 1) with no order 9 inserted, so the invoice alone has to refuse the
        // Delete.
        refused("used by an invoice, its orders deleted", {invoice.arg(6).arg(9).arg(1)});
        refused("used by an order and an invoice", {order.arg(5).arg(1), invoice.arg(6).arg(5).arg(1)});
        // Another customer's order and invoice, numbered 1 themselves, refuse nothing.
        allowed({order.arg(1).arg(2), invoice.arg(1).arg(1).arg(2)});
    }

    void typing_data()
    {
        typingColumns();
        // The keys typed, then the text that remains: letters and blanks stay, while the digit,
        // hyphen, full stop and apostrophe are dropped.
        QTest::newRow("name") << "TxtCustomerName" << "Ab1 c-d.'" << "Ab cd";
        QTest::newRow("address") << "TxtAddress" << "1, Main-St." << "1, Main-St.";
        // Seven keys leave five digits, below the box's limit of 6, so the missing characters were
        // filtered and not cut off.
        QTest::newRow("pincode") << "TxtPinCode" << "56a0 01" << "56001";
        QTest::newRow("phone") << "TxtPhone" << "080-12x3" << "080123";
        QTest::newRow("mobile") << "TxtMobile" << "9 8a7+" << "987";
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a source file, and the
// generated code needs the full class definition.
QTEST_MAIN(TestCustomer)
#include "tst_customer.moc"
