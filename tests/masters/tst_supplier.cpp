// The supplier window, opened through the main window's menu against a fresh database.
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "platform/MessageBox.h"
#include "support/MasterWindowTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;

namespace {
// The captions keep their ampersands, so they have to match the menu texts character for
// character.
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Supplier Details")};
const QString kList = QStringLiteral("LstSupplierDetails");
// The order matters: the first entry is the number box, which the constructor splits off as the
// key, and the rest follow the columns of kStored. Tests index into this list, so a text at
// position i of a name, address, pincode, phone list belongs to the box at i + 1.
const QStringList kBoxes{"TxtSupplierId", "TxtName",  "TxtAddress",
                         "TxtPinCode",    "TxtPhone", "TxtMobile"};
const QString kSelect = QStringLiteral("Plz select Supplier From The List");
// typeof(Mobile) tells an empty text from a missing value, which would both read as "" in the
// result: the first gives "text", the second "null". Sorting by number lets tests compare rows by
// position and take the highest number with last().
const char *const kStored = "SELECT SupplierId, Name, Address, PinCode, Phone, Mobile, "
                            "typeof(Mobile) FROM Supplier ORDER BY SupplierId";
} // namespace

// Tests of the supplier window, each driving it through the fixture `f` and comparing its state
// with the checker `c`. Rows are put straight into the database, the window is worked by clicks
// and keys, and the table is read back with stored(). The slots controls_data, typing_data and
// deleting_data have no test of the same name here; they supply supplier rows to tests shared
// through the base class.
class TestSupplier : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    // Hands the base class what differs from one master window to the next: menu path, table, key
    // column, boxes and the two refusal messages. The number box goes in apart from the other
    // boxes, hence first() and mid(1).
    TestSupplier()
        : MasterWindowTest({kMenu,
                            "Supplier",
                            "SupplierId",
                            {kBoxes.first(), kBoxes.mid(1), kList},
                            kSelect,
                            "No Records to delete"})
    {
    }

private:
    // Lets the base class add a row by number alone; the defaults of addSupplier fill the other
    // columns.
    void addRow(int id) override { addSupplier(id, QStringLiteral("Supplier")); }
    // Writes a supplier past the window, so a window already open does not show it until its list
    // is read again. Mobile is a QVariant because QVariant() stores NULL, which no QString
    // argument makes as plain.
    void addSupplier(int id, const QString &name, const QString &address = "1 Road",
                     const QString &pin = "560001", const QString &phone = "0801",
                     const QVariant &mobile = QString("9000"))
    {
        // The values are bound by position with no column list, so they must stay in the column
        // order of the table and cover every column.
        f->folder.db().execute("INSERT INTO Supplier VALUES (?, ?, ?, ?, ?, ?)",
                               {id, name, address, pin, phone, mobile});
    }
    // Every stored supplier as its columns' texts, with the storage type of Mobile last.
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }

private slots:
    // Each row names a control, then its caption, its hint and a length, which is 0 for the
    // buttons. The texts are compared as written, including the different capitals in "Phone No."
    // and "Phone no.".
    void controls_data()
    {
        controlColumns();
        QTest::newRow("TxtSupplierId") << "TxtSupplierId"
                                       << "Supplier Id"
                                       << "" << 32767;
        QTest::newRow("TxtName") << "TxtName"
                                 << "Name"
                                 << "Enter Supplier Name" << 45;
        QTest::newRow("TxtAddress") << "TxtAddress"
                                    << "Address"
                                    << "Enter supplier Address" << 200;
        QTest::newRow("TxtPinCode") << "TxtPinCode"
                                    << "Pincode"
                                    << "Enter Pin Code" << 6;
        QTest::newRow("TxtPhone") << "TxtPhone"
                                  << "Phone No."
                                  << "Enter Phone No." << 15;
        QTest::newRow("TxtMobile") << "TxtMobile"
                                   << "Phone No."
                                   << "Enter Phone no." << 15;
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "&Add"
                                << "Click to add Record" << 0;
        QTest::newRow("CmdSave") << "CmdSave"
                                 << "&Save"
                                 << "Click to save Record" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate"
                                   << "&Update"
                                   << "Click to Update a Record" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel"
                                   << "&Cancel"
                                   << "Click to Cancel the Event" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete"
                                   << "&Delete"
                                   << "Click to Delete a Record" << 0;
    }
    void layout()
    {
        QVERIFY(open());
        // The mismatch helpers return a description of the first thing that differs and an empty
        // string when all is well, so comparing with QString() prints the difference when the test
        // fails.
        QCOMPARE(c->windowMismatch("FrmSupplier", "Supplier Details", "Supplier Information"),
                 QString());
        // The boxes in the details frame, the buttons in a frame to its right from top
        // to bottom, the list below both.
        QCOMPARE(c->framesMismatch(Qt::Vertical, "Details"), QString());
    }

    void opening()
    {
        // The higher number goes in first, so the expected order 2, 7 cannot come from the order
        // of insertion. This row also carries blanks at both ends and a NULL mobile, while the
        // next one has a line break that must survive in the list.
        addSupplier(7, "  Zed  ", " 9 Lane ", "560009", "0807 ", QVariant());
        addSupplier(2, "Ann", "1 Road\nBlock 2", "560001", "0801", "9000");
        QVERIFY(open());
        // In key order, trimmed, a missing value empty; the first row selected.
        QCOMPARE(c->listMismatch(
                     {"Supplier Id", "Name", "Address", "Pincode", "Phone No.", "Mobile No."},
                     {{"2", "Ann", "1 Road\nBlock 2", "560001", "0801", "9000"},
                      {"7", "Zed", "9 Lane", "560009", "0807", ""}}),
                 QString());
        QCOMPARE(c->modeTableMismatch(""), QString());
        // The selected first row is not yet a pick: the boxes stay empty until a row is clicked.
        QCOMPARE(c->boxTexts(), c->noTexts());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // Each row gives a box, the keys typed and the text that remains. The name box drops digits
    // and punctuation but keeps blanks, the address box keeps everything typed here, and the
    // number-like boxes drop letters, signs and blanks, so "56a0 01" leaves "56001".
    void typing_data()
    {
        typingColumns();
        QTest::newRow("name") << "TxtName"
                              << "Ab1 c-d.'"
                              << "Ab cd";
        QTest::newRow("address") << "TxtAddress"
                                 << "1, Main-St."
                                 << "1, Main-St.";
        QTest::newRow("pincode") << "TxtPinCode"
                                 << "56a0 01"
                                 << "56001";
        QTest::newRow("phone") << "TxtPhone"
                               << "080-12x3"
                               << "080123";
        QTest::newRow("mobile") << "TxtMobile"
                                << "9 8a7+"
                                << "987";
    }

    // Each row lists statements that prepare the database before supplier 1 is deleted. An order
    // naming the supplier refuses the deletion, with or without an invoice beside it, while an
    // invoice alone lets it through.
    void deleting_data()
    {
        deletingColumns();
        const QString order = "INSERT INTO SupplierOrder (SuppOrderNo, SupplierId) VALUES (5, 1)";
        const QString invoice = "INSERT INTO SuppInvoice (InvoiceNo, SupplierId) VALUES (6, 1)";
        refused("used by a supplier order", {order});
        refused("used by an order and an invoice", {order, invoice});
        // Supplier invoices do not guard the supplier.
        allowed({invoice});
    }

    // The rows follow the order in which Save checks the boxes. With everything empty the name is
    // reported, which shows that the first gap stops the checks. Mobile has no row because a
    // supplier may be saved without one.
    void saveChecks_data()
    {
        QTest::addColumn<QStringList>("texts"); // name, address, pincode, phone
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << "Please enter Supplier Name"
                                 << "TxtName";
        QTest::newRow("no name") << QStringList{"", "a", "1", "2"} << "Please enter Supplier Name"
                                 << "TxtName";
        QTest::newRow("no address") << QStringList{"Ann", "", "1", "2"} << "Plz Enter Address"
                                    << "TxtAddress";
        QTest::newRow("no pincode") << QStringList{"Ann", "a", "", "2"} << "Plz Enter Pincode"
                                    << "TxtPinCode";
        QTest::newRow("no phone") << QStringList{"Ann", "a", "1", ""} << "Plz Enter One ContactNo."
                                  << "TxtPhone";
    }
    // Fills the boxes with one gap and expects Save to name that gap, move the focus to it and
    // write nothing.
    void saveChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // The offset skips the number box, which Add fills: texts.at(0) goes to TxtName at index
        // 1.
        for (int i = 0; i < texts.size(); ++i)
            f->setText(kBoxes.at(i + 1), texts.at(i));
        // Save pressed from the mobile box, which has no leave check of its own.
        f->type("TxtMobile", "98");
        // Some wordings differ from those in leaveChecks_data, such as "Plz Enter Address" here
        // and "Please enter Address" there, so the message also proves that Save's own check
        // spoke.
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        QVERIFY(stored().isEmpty());
    }

    // Goes through a whole Add with real keys and tabs, so the typing filters and the leave checks
    // take part. Keys are sent to whichever widget has the focus, which is why the focus is
    // compared at several stops.
    void saveWritesAsTyped()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        QTest::keyClicks(QApplication::focusWidget(), " Ann  Lee ");
        f->tab();
        QCOMPARE(f->focused(), QStringLiteral("TxtAddress"));
        QTest::keyClicks(QApplication::focusWidget(), "12 Main St");
        // Return starts a new line in the address box instead of leaving it; the stored text has
        // "\n" at this place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Flat 3 ");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "560001");
        f->tab();
        QTest::keyClicks(QApplication::focusWidget(), "0801234");
        f->tab();
        QCOMPARE(f->focused(), QStringLiteral("TxtMobile"));
        f->click("CmdSave");

        QVERIFY(f->responder.boxes().isEmpty());
        // The table keeps the blanks at both ends of the name and the one after "Flat 3". The
        // mobile left empty is stored as an empty text, not as NULL, and the first supplier of an
        // empty table gets number 1.
        QCOMPARE(stored(), QList<QStringList>({{"1", " Ann  Lee ", "12 Main St\nFlat 3 ", "560001",
                                                "0801234", "", "text"}}));
        // The list trims only the ends, so the two blanks inside "Ann  Lee" stay.
        QCOMPARE(f->rows(kList), QList<QStringList>({{"1", "Ann  Lee", "12 Main St\nFlat 3",
                                                      "560001", "0801234", ""}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        // The next Add proposes the following number.
        f->click("cmdAdd");
        QCOMPARE(f->text("TxtSupplierId"), QStringLiteral("2"));
    }

    // An edit that changes nothing still changes the row, because the boxes are filled from the
    // trimmed list and Save writes the boxes. So "  Bob  " becomes "Bob" and a NULL mobile becomes
    // an empty text.
    void updateWritesListTexts()
    {
        addSupplier(1, "  Bob  ", "  7 Hill Rd ", "  560002", "0809 ", QVariant());
        addSupplier(2, "Cy", "2 Road", "560003", "0802", "9001");
        QVERIFY(open());
        // No row picked yet: the window stays as it is.
        QCOMPARE(c->pressUpdateRefused(kSelect), QString());

        f->clickRow(kList, 0);
        QCOMPARE(c->boxTexts(), QStringList({"1", "Bob", "7 Hill Rd", "560002", "0809", ""}));
        // The mode text keeps the "UPDATE" of the refused Update; nothing shows it.
        QCOMPARE(c->enablingMismatch(false), QString());
        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        f->click("CmdSave");

        // The one message is that of the refused Update above; picking, editing and saving added
        // none.
        QCOMPARE(f->responder.boxes().size(), 1);
        // Supplier 2 is compared as well, to show that the update touches only the picked row.
        QCOMPARE(stored(),
                 QList<QStringList>({{"1", "Bob", "7 Hill Rd", "560002", "0809", "", "text"},
                                     {"2", "Cy", "2 Road", "560003", "0802", "9001", "text"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
    }

    // Cancel drops the typed text without a question, returns to the default mode and leaves the
    // stored name alone.
    void cancelWritesNothing()
    {
        addSupplier(1, "Bob");
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        f->type("TxtName", "by");
        f->click("cmdCancel");
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(stored().first().at(1), QStringLiteral("Bob"));
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // For name and address, a text of blanks counts as empty. The pincode has only the empty case,
    // since its filter drops blanks as they are typed.
    void leaveChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("name empty") << "TxtName"
                                    << ""
                                    << "Please enter Supplier Name";
        QTest::newRow("name of blanks") << "TxtName"
                                        << "   "
                                        << "Please enter Supplier Name";
        QTest::newRow("address empty") << "TxtAddress"
                                       << ""
                                       << "Please enter Address";
        QTest::newRow("address of blanks") << "TxtAddress"
                                           << "  "
                                           << "Please enter Address";
        QTest::newRow("pincode empty") << "TxtPinCode"
                                       << ""
                                       << "Please enter PinCode";
    }
    // Tries to leave one box with unacceptable content and expects the message, with nothing
    // stored.
    void leaveChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, content);
        QFETCH(QString, message);
        QVERIFY(open());
        f->click("cmdAdd");
        const QStringList filled{"Ann", "1 Road", "560001", "0801"};
        // Fills just the boxes before the one under test, so that theirs are not the gaps
        // reported. For TxtPinCode that is "Ann" and "1 Road". The loop has no other end than
        // finding `box`, so every data row must name an entry of kBoxes after the number box.
        for (int i = 1; kBoxes.at(i) != box; ++i)
            f->setText(kBoxes.at(i), filled.at(i - 1));
        f->type(box, content);
        QCOMPARE(c->leaveRefusedMismatch(box, message), QString());
        QVERIFY(stored().isEmpty());
    }

    // The filter works on keys, so text that arrives through the context menu gets past it, and
    // this test pins that down.
    void pastedTextIsNotFiltered()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        // The digits and the hyphen are refused when typed, so their presence in the box can only
        // come from a paste. The clipboard must be filled before the menu is created, because Qt
        // disables the paste action while there is nothing to paste, and triggering a disabled
        // action does nothing.
        QApplication::clipboard()->setText(QStringLiteral("12-x"));
        auto *name = f->control<QLineEdit>("TxtName");
        f->type("TxtName", "Ann");
        // The paste shortcut is dropped in a filtered box...
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        // ...while the box's own menu pastes as it is.
        std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
        QAction *paste = nullptr;
        // Found by the start of its text, since Qt may append the shortcut to the caption. The
        // search expects the untranslated English caption.
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(name->text(), QStringLiteral("Ann12-x"));
    }

    // Choosing the menu entry again replaces the open window, even in the middle of an Add, and
    // throws the unsaved text away without a question.
    void menuReloadsWithoutAsking()
    {
        addSupplier(1, "Ann");
        // A QPointer turns null once its widget is destroyed, so isNull() further down proves that
        // the first window is gone and not merely hidden.
        QPointer<QWidget> first = open();
        QVERIFY(first);
        f->click("cmdAdd");
        f->type("TxtName", "Unsaved");
        QPointer<QWidget> second = open();
        QVERIFY(second);
        QVERIFY(first.isNull());
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored().size(), 1);
    }

    // The list read again after db1.mdb was moved away says so, naming the file, instead
    // of showing the rows of a file that is gone.
    void listReadAfterTheFileWasMoved()
    {
        addSupplier(1, "Ann");
        QVERIFY(open());
        const QString path = f->folder.databasePath();
        // The result is checked because a failed rename would leave the file in place and the rest
        // of the test would prove nothing.
        QVERIFY(QFile::rename(path, f->folder.path() + "/elsewhere.mdb"));
        // The answer has to be queued before open(), since the message appears while the window is
        // loading.
        f->responder.expect(MsgAnswer::Ok);
        QVERIFY(open());
        QCOMPARE(f->responder.boxes().size(), 1);
        const QString text = f->responder.last().text;
        // Only the start of the message is fixed here; the full text is printed if it does not
        // match.
        QVERIFY2(text.contains("The database file " + path + " was moved"), qPrintable(text));
        QVERIFY(f->rows(kList).isEmpty());
    }

    void databaseFailureOnSave_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("error");
        QTest::newRow("adding, refused by the database") << true << "Supplier rows are locked";
        QTest::newRow("editing, refused by the database") << false << "Supplier rows are locked";
    }
    // A trigger makes the write fail after all of Save's own checks have passed. The database's
    // text must reach the user unchanged, and the window must stay in its mode with the typed
    // texts, so that Save can be tried again.
    void databaseFailureOnSave()
    {
        QFETCH(bool, adding);
        QFETCH(QString, error);
        addSupplier(1, "Ann");
        QVERIFY(open());
        if (adding) {
            f->click("cmdAdd");
            f->setText("TxtName", "Bob ");
            f->setText("TxtAddress", "2 Road");
            f->setText("TxtPinCode", "560002");
            f->type("TxtPhone", "0802");
            // Created only now because it refuses every insert, including that of the first
            // supplier above.
            f->folder.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON Supplier "
                                   "BEGIN SELECT RAISE(ABORT, 'Supplier rows are locked'); END");
        } else {
            f->clickRow(kList, 0);
            f->click("cmdUpdate");
            f->type("TxtName", "nie");
            f->folder.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON Supplier "
                                   "BEGIN SELECT RAISE(ABORT, 'Supplier rows are locked'); END");
        }
        // Both states are taken right before Save, so the comparisons below show that the failed
        // write changed neither the boxes nor the table.
        const QStringList typed = c->boxTexts();
        const QList<QStringList> before = stored();
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), QStringList{error});
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(c->modeTableMismatch(adding ? "ADD" : "UPDATE"), QString());
        QCOMPARE(c->boxTexts(), typed);
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored(), before);
    }

    // Another running copy stores the number that Add proposed: Save says so, proposes the
    // next free number and keeps the typed texts, and the next Save stores them.
    void numberTakenMeanwhile_data()
    {
        // The number offered is one above the highest stored, not the first gap: with 1, 2 and 7
        // stored it is 8, although 3 is free. With 32768 stored, no further number is offered and
        // `next` is empty.
        QTest::addColumn<QList<int>>("takenMeanwhile");
        QTest::addColumn<QString>("next");
        QTest::newRow("the proposed number") << QList<int>{2} << "3";
        QTest::newRow("the proposed and a higher one") << QList<int>{2, 7} << "8";
        QTest::newRow("no further number after it") << QList<int>{2, 32768} << "";
    }
    void numberTakenMeanwhile()
    {
        QFETCH(QList<int>, takenMeanwhile);
        QFETCH(QString, next);
        addSupplier(1, "Ann");
        QVERIFY(open());
        f->click("cmdAdd");
        QCOMPARE(f->text("TxtSupplierId"), QStringLiteral("2"));
        f->setText("TxtName", "Bob ");
        f->setText("TxtAddress", "2 Road\nEast");
        f->setText("TxtPinCode", "560002");
        f->type("TxtPhone", "0802");
        // These inserts play the other running copy: they come after Add has proposed 2 and before
        // Save uses it.
        for (int number : takenMeanwhile)
            addSupplier(number, "Other");
        const QStringList typed = c->boxTexts();
        const QList<QStringList> before = stored();
        // One answer covers the first Save only. The second Save must show nothing, which the
        // count of one message confirms later.
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{next.isEmpty()
                                 ? core::noFurtherNumberMessage()
                                 : "The number 2 was taken meanwhile by another copy of the "
                                   "program, so nothing was saved. The next free number, " +
                                       next + ", is now in its place: press Save again to "
                                              "store the record under it."});
        QCOMPARE(stored(), before);
        QCOMPARE(c->modeTableMismatch("ADD"), QString());
        // The number box at index 0 is left out because its content is what changes; the other
        // texts must be kept.
        QCOMPARE(c->boxTexts().mid(1), typed.mid(1));
        // Without a further number there is nothing a second Save could store.
        if (next.isEmpty())
            return;
        QCOMPARE(f->text("TxtSupplierId"), next);
        f->click("CmdSave");
        QCOMPARE(f->responder.boxes().size(), 1);
        // last() is the new row because it has the highest number. The blank after "Bob" and the
        // line break show that the texts survived the refused Save unaltered.
        QCOMPARE(stored().last(),
                 QStringList({next, "Bob ", "2 Road\nEast", "560002", "0802", "", "text"}));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    // The confirmed deletion is refused by a trigger. The picked row stays in the boxes, in the
    // list and in the table.
    void databaseFailureOnDelete()
    {
        addSupplier(1, "Ann");
        f->folder.db().execute("CREATE TRIGGER refuse BEFORE DELETE ON Supplier "
                               "BEGIN SELECT RAISE(ABORT, 'Supplier rows are locked'); END");
        QVERIFY(open());
        f->clickRow(kList, 0);
        const QStringList picked = c->boxTexts();
        // The answers are used in order: Yes for the question, then Ok for the error that follows
        // it.
        f->responder.expect(MsgAnswer::Yes);
        f->responder.expect(MsgAnswer::Ok);
        f->click("cmdDelete");
        QCOMPARE(f->responder.texts(),
                 QStringList({testing::kDeleteQuestion, "Supplier rows are locked"}));
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(c->boxTexts(), picked);
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored().size(), 1);
    }

    // An UPDATE that matches no row is no error in SQL, so this case needs a message of its own.
    // Unlike a failed write, it ends the edit: the mode returns to the default and the list is
    // read again, now empty.
    void savingARowGoneMeanwhile()
    {
        addSupplier(1, "Ann");
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        f->folder.db().execute("DELETE FROM Supplier WHERE SupplierId = 1");
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{"The record being changed no longer exists, so nothing was saved."});
        QVERIFY(stored().isEmpty());
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->rows(kList).isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSupplier)
#include "tst_supplier.moc"
