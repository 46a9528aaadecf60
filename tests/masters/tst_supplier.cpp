// The supplier window, opened through the main window's menu against a fresh database.
#include "core/Module1.h"
#include "core/Program.h"
#include "masters/MasterWindow.h"
#include "platform/MessageBox.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "support/MasterWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Supplier Details")};
const QString kList = QStringLiteral("LstSupplierDetails");
const QStringList kBoxes{"TxtSupplierId", "TxtName", "TxtAddress", "TxtPinCode", "TxtPhone", "TxtMobile"};
const QString kInUse = QStringLiteral("Data exist in the other table! you can't delete this record");
const QString kQuestion = QStringLiteral("Are you sure you want to delete this record?");
const QString kQuestionTitle = QStringLiteral("Vardelon Catrering service");
const QString kSelect = QStringLiteral("Plz select Supplier From The List");
} // namespace

class TestSupplier : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::MasterWindowFixture> f;

    QWidget *open()
    {
        return f->open(kMenu);
    }
    masters::MasterWindow *master() const
    {
        return qobject_cast<masters::MasterWindow *>(f->window());
    }
    QString mode() const { return master() ? master()->mode() : QStringLiteral("<no window>"); }
    bool enabled(const QString &name) const
    {
        QWidget *w = f->control(name);
        return w && w->isEnabled();
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const QString &box : kBoxes)
            texts << f->text(box);
        return texts;
    }
    void addSupplier(int id, const QString &name, const QString &address = "1 Road",
                     const QString &pin = "560001", const QString &phone = "0801",
                     const QVariant &mobile = QString("9000"))
    {
        f->folder.db().execute("INSERT INTO Supplier VALUES (?, ?, ?, ?, ?, ?)",
                               {id, name, address, pin, phone, mobile});
    }
    // Every stored supplier as its columns' texts, with the storage type of Mobile last.
    QList<QStringList> stored()
    {
        QList<QStringList> result;
        core::Query query(f->folder.db(),
                          "SELECT SupplierId, Name, Address, PinCode, Phone, Mobile, typeof(Mobile) "
                          "FROM Supplier ORDER BY SupplierId");
        while (query.next()) {
            QStringList row;
            for (int c = 0; c < query.columnCount(); ++c)
                row << query.text(c);
            result << row;
        }
        return result;
    }
    void expectOk(int boxes = 1)
    {
        for (int i = 0; i < boxes; ++i)
            f->responder.expect(MsgAnswer::Ok);
    }
    // What differs from the mode table for the given mode ("" when nothing does).
    QString modeTableMismatch(const QString &expected) const
    {
        QString wrong = enablingMismatch(!expected.isEmpty());
        if (mode() != expected)
            wrong += " mode " + mode();
        return wrong;
    }
    // What differs from the enabling of the mode table in the default mode or in editing.
    QString enablingMismatch(bool editing) const
    {
        QStringList wrong;
        const auto want = [&](const QString &name, bool on) {
            if (enabled(name) != on)
                wrong << name + (on ? " disabled" : " enabled");
        };
        for (const char *button : {"cmdAdd", "cmdUpdate", "cmdDelete"})
            want(button, !editing);
        for (const char *button : {"CmdSave", "cmdCancel"})
            want(button, editing);
        want(QStringLiteral("TxtSupplierId"), false);
        for (const QString &box : kBoxes.mid(1))
            want(box, editing);
        want(kList, !editing);
        return wrong.join(", ");
    }

private slots:
    void init() { f = std::make_unique<testing::MasterWindowFixture>(); }
    void cleanup()
    {
        const int unexpected = f->responder.unexpected();
        const int pending = f->responder.pending();
        f.reset();
        QCOMPARE(unexpected, 0);
        QCOMPARE(pending, 0);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption"); // button text, or the label beside a box
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("limit");
        QTest::newRow("TxtSupplierId") << "TxtSupplierId" << "Supplier Id" << "" << 32767;
        QTest::newRow("TxtName") << "TxtName" << "Name" << "Enter Supplier Name" << 45;
        QTest::newRow("TxtAddress") << "TxtAddress" << "Address" << "Enter supplier Address" << 200;
        QTest::newRow("TxtPinCode") << "TxtPinCode" << "Pincode" << "Enter Pin Code" << 6;
        QTest::newRow("TxtPhone") << "TxtPhone" << "Phone No." << "Enter Phone No." << 15;
        QTest::newRow("TxtMobile") << "TxtMobile" << "Phone No." << "Enter Phone no." << 15;
        QTest::newRow("cmdAdd") << "cmdAdd" << "&Add" << "Click to add Record" << 0;
        QTest::newRow("CmdSave") << "CmdSave" << "&Save" << "Click to save Record" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate" << "&Update" << "Click to Update a Record" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel" << "&Cancel" << "Click to Cancel the Event" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete" << "&Delete" << "Click to Delete a Record" << 0;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(int, limit);
        QVERIFY(open());
        QWidget *control = f->control(name);
        QVERIFY(control);
        QCOMPARE(control->toolTip(), tip);
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QCOMPARE(button->text(), caption);
            // Buttons sit in the frame to the right of the details, Add to Delete downwards.
            QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("fraButtons"));
            return;
        }
        auto *details = qobject_cast<QGroupBox *>(control->parentWidget());
        QVERIFY(details);
        QCOMPARE(details->title(), QStringLiteral("Details"));
        // The label in the same row of the details frame.
        auto *grid = qobject_cast<QGridLayout *>(details->layout());
        QVERIFY(grid);
        int row = -1, column = -1, span = 0;
        grid->getItemPosition(grid->indexOf(control), &row, &column, &span, &span);
        auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        if (auto *multi = qobject_cast<platform::MultiLineBox *>(control))
            QCOMPARE(multi->maxLength(), limit);
        else
            QCOMPARE(control->property("maxLength").toInt(), limit);
    }

    void opening()
    {
        addSupplier(7, "  Zed  ", " 9 Lane ", "560009", "0807 ", QVariant());
        addSupplier(2, "Ann", "1 Road\nBlock 2", "560001", "0801", "9000");
        QWidget *window = open();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("FrmSupplier"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Supplier Details"));
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        QVERIFY(frame->isMaximized());
        bool heading = false;
        for (auto *label : window->findChildren<QLabel *>())
            heading |= label->text() == QLatin1String("Supplier Information");
        QVERIFY(heading);

        auto *list = f->control<platform::ReportList>(kList);
        QStringList headings;
        for (int c = 0; c < list->columnCount(); ++c)
            headings << list->listModel()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"Supplier Id", "Name", "Address", "Pincode", "Phone No.",
                                        "Mobile No."}));
        // In key order, trimmed, a missing value empty; the first row selected.
        QCOMPARE(f->rows(kList),
                 QList<QStringList>({{"2", "Ann", "1 Road\nBlock 2", "560001", "0801", "9000"},
                                     {"7", "Zed", "9 Lane", "560009", "0807", ""}}));
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(boxTexts(), QStringList(6, QString()));
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void emptyTable()
    {
        QVERIFY(open());
        QVERIFY(f->rows(kList).isEmpty());
        f->clickRow(kList, -1);
        QCOMPARE(boxTexts(), QStringList(6, QString()));

        expectOk();
        f->click("cmdUpdate");
        QCOMPARE(f->responder.texts(), QStringList{kSelect});
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(mode(), QStringLiteral("UPDATE"));
        QVERIFY(!enabled("CmdSave"));
        QVERIFY(enabled(kList));

        expectOk();
        f->click("cmdDelete");
        QCOMPARE(f->responder.last().text, QStringLiteral("No Records to delete"));
        QCOMPARE(f->responder.boxes().size(), 2);

        f->click("cmdAdd");
        QCOMPARE(f->text("TxtSupplierId"), QStringLiteral("1"));
        QCOMPARE(modeTableMismatch("ADD"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        QCOMPARE(f->responder.boxes().size(), 2);
    }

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
    void saveChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        for (int i = 0; i < texts.size(); ++i)
            f->setText(kBoxes.at(i + 1), texts.at(i));
        // Save pressed from the mobile box, which has no leave check of its own.
        f->type("TxtMobile", "98");
        expectOk();
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), QStringList{message});
        QCOMPARE(f->responder.last().icon, MsgIcon::None);
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(f->focused(), focus);
        QCOMPARE(modeTableMismatch("ADD"), QString());
        QVERIFY(stored().isEmpty());
    }

    void saveWritesAsTyped()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        f->type("TxtName", " Ann  Lee ");
        f->tab();
        QCOMPARE(f->focused(), QStringLiteral("TxtAddress"));
        QTest::keyClicks(QApplication::focusWidget(), "12 Main St");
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
        QCOMPARE(stored(), QList<QStringList>({{"1", " Ann  Lee ", "12 Main St\nFlat 3 ", "560001",
                                                "0801234", "", "text"}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"1", "Ann  Lee", "12 Main St\nFlat 3",
                                                      "560001", "0801234", ""}}));
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(boxTexts(), QStringList(6, QString()));
        // The next Add proposes the following number.
        f->click("cmdAdd");
        QCOMPARE(f->text("TxtSupplierId"), QStringLiteral("2"));
    }

    void updateWritesListTexts()
    {
        addSupplier(1, "  Bob  ", "  7 Hill Rd ", "  560002", "0809 ", QVariant());
        addSupplier(2, "Cy", "2 Road", "560003", "0802", "9001");
        QVERIFY(open());
        // No row picked yet: the window stays as it is.
        expectOk();
        f->click("cmdUpdate");
        QCOMPARE(f->responder.texts(), QStringList{kSelect});
        QVERIFY(!enabled("CmdSave"));
        QVERIFY(enabled(kList));

        f->clickRow(kList, 0);
        QCOMPARE(boxTexts(), QStringList({"1", "Bob", "7 Hill Rd", "560002", "0809", ""}));
        // The mode text keeps the "UPDATE" of the refused Update; nothing shows it.
        QCOMPARE(enablingMismatch(false), QString());
        f->click("cmdUpdate");
        QCOMPARE(modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        f->click("CmdSave");

        QCOMPARE(f->responder.boxes().size(), 1);
        QCOMPARE(stored(),
                 QList<QStringList>({{"1", "Bob", "7 Hill Rd", "560002", "0809", "", "text"},
                                     {"2", "Cy", "2 Road", "560003", "0802", "9001", "text"}}));
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(boxTexts(), QStringList(6, QString()));
    }

    void cancelWritesNothing()
    {
        addSupplier(1, "Bob");
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        f->type("TxtName", "by");
        f->click("cmdCancel");
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(boxTexts(), QStringList(6, QString()));
        QCOMPARE(stored().first().at(1), QStringLiteral("Bob"));
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void leaveChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("name empty") << "TxtName" << "" << "Please enter Supplier Name";
        QTest::newRow("name of blanks") << "TxtName" << "   " << "Please enter Supplier Name";
        QTest::newRow("address empty") << "TxtAddress" << "" << "Please enter Address";
        QTest::newRow("address of blanks") << "TxtAddress" << "  " << "Please enter Address";
        QTest::newRow("pincode empty") << "TxtPinCode" << "" << "Please enter PinCode";
    }
    void leaveChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, content);
        QFETCH(QString, message);
        QVERIFY(open());
        f->click("cmdAdd");
        const QStringList filled{"Ann", "1 Road", "560001", "0801"};
        for (int i = 1; kBoxes.at(i) != box; ++i)
            f->setText(kBoxes.at(i), filled.at(i - 1));
        f->type(box, content);

        // Tab cannot leave the box.
        expectOk(2);
        f->tab();
        QCOMPARE(f->responder.texts(), QStringList{message});
        QCOMPARE(f->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f->responder.last().buttons, MsgButtons::Ok);
        QCOMPARE(f->focused(), box);

        // Nor can a press on Save: Save does not run, so its own check says nothing.
        f->click("CmdSave");
        for (auto &b : f->responder.boxes()) qDebug() << b.text << int(b.icon);
        qDebug() << f->focused();
        QCOMPARE(f->responder.texts(), QStringList({message, message}));
        QCOMPARE(f->focused(), box);
        QCOMPARE(modeTableMismatch("ADD"), QString());
        QVERIFY(stored().isEmpty());

        // Cancel acts without the check.
        f->click("cmdCancel");
        QCOMPARE(f->responder.boxes().size(), 2);
        QCOMPARE(modeTableMismatch(""), QString());
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("order");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("remains");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("used by a supplier order")
            << true << false << false << -1 << QStringList{kInUse} << true << false;
        QTest::newRow("used by an order and an invoice")
            << true << true << false << -1 << QStringList{kInUse} << true << false;
        QTest::newRow("used by an invoice only, Yes")
            << false << true << false << int(MsgAnswer::Yes) << QStringList{kQuestion} << false
            << true;
        QTest::newRow("unused, No") << false << false << false << int(MsgAnswer::No)
                                    << QStringList{kQuestion} << true << true;
        QTest::newRow("gone meanwhile, Yes")
            << false << false << true << int(MsgAnswer::Yes)
            << QStringList{kQuestion, "No records to delete"} << false << true;
    }
    void deleting()
    {
        QFETCH(bool, order);
        QFETCH(bool, invoice);
        QFETCH(bool, goneMeanwhile);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(bool, remains);
        QFETCH(bool, emptied);
        addSupplier(1, "Ann");
        addSupplier(2, "Bob");
        core::Db &db = f->folder.db();
        if (order)
            db.execute("INSERT INTO SupplierOrder (SuppOrderNo, SupplierId) VALUES (5, 1)");
        if (invoice)
            db.execute("INSERT INTO SuppInvoice (InvoiceNo, SupplierId) VALUES (6, 1)");
        QVERIFY(open());
        f->clickRow(kList, 0);
        const QStringList picked = boxTexts();
        QCOMPARE(picked.first(), QStringLiteral("1"));
        if (goneMeanwhile)
            db.execute("DELETE FROM Supplier WHERE SupplierId = 1");
        for (const QString &message : messages)
            f->responder.expect(message == kQuestion ? MsgAnswer(answer) : MsgAnswer::Ok);

        f->click("cmdDelete");
        QCOMPARE(f->responder.texts(), messages);
        for (const auto &box : f->responder.boxes()) {
            if (box.text == kQuestion) {
                QCOMPARE(box.buttons, MsgButtons::YesNo);
                QCOMPARE(box.icon, MsgIcon::Question);
                QCOMPARE(box.title, kQuestionTitle);
            } else {
                QCOMPARE(box.buttons, MsgButtons::Ok);
                QCOMPARE(box.title, core::programTitle());
            }
        }
        QCOMPARE(core::RecordExists("Supplier", "SupplierId", "1", "N"), remains);
        QCOMPARE(boxTexts(), emptied ? QStringList(6, QString()) : picked);
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(f->rows(kList).size(), remains ? 2 : 1);
        if (invoice && !remains) // the invoice keeps the number it had
            QVERIFY(core::RecordExists("SuppInvoice", "SupplierId", "1", "N"));
        if (emptied) {
            // A row must be picked again first.
            expectOk();
            f->click("cmdDelete");
            QCOMPARE(f->responder.last().text, QStringLiteral("No Records to delete"));
        }
    }

    void typing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("name") << "TxtName" << "Ab1 c-d.'" << "Ab cd";
        QTest::newRow("address") << "TxtAddress" << "1, Main-St." << "1, Main-St.";
        QTest::newRow("pincode") << "TxtPinCode" << "56a0 01" << "56001";
        QTest::newRow("phone") << "TxtPhone" << "080-12x3" << "080123";
        QTest::newRow("mobile") << "TxtMobile" << "9 8a7+" << "987";
    }
    void typing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(open());
        f->click("cmdAdd");
        f->type(box, typed);
        QCOMPARE(f->text(box), kept);
    }

    void pastedTextIsNotFiltered()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        QApplication::clipboard()->setText(QStringLiteral("12-x"));
        auto *name = f->control<QLineEdit>("TxtName");
        f->type("TxtName", "Ann");
        // The paste shortcut is dropped in a filtered box...
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        // ...while the box's own menu pastes as it is.
        std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(name->text(), QStringLiteral("Ann12-x"));
    }

    void menuReloadsWithoutAsking()
    {
        addSupplier(1, "Ann");
        QPointer<QWidget> first = open();
        QVERIFY(first);
        f->click("cmdAdd");
        f->type("TxtName", "Unsaved");
        QPointer<QWidget> second = open();
        QVERIFY(second);
        QVERIFY(first.isNull());
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(modeTableMismatch(""), QString());
        QCOMPARE(boxTexts(), QStringList(6, QString()));
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored().size(), 1);
    }

    void numberLimit_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("32767") << 32767 << "32768";
        QTest::newRow("32768") << 32768 << "";
    }
    void numberLimit()
    {
        QFETCH(int, largest);
        QFETCH(QString, proposed);
        addSupplier(largest, "Ann");
        QVERIFY(open());
        expectOk(proposed.isEmpty() ? 1 : 0);
        f->click("cmdAdd");
        QCOMPARE(f->text("TxtSupplierId"), proposed);
        if (proposed.isEmpty()) {
            QCOMPARE(f->responder.texts(), QStringList{core::noFurtherNumberMessage()});
            QCOMPARE(modeTableMismatch(""), QString());
        } else {
            QVERIFY(f->responder.boxes().isEmpty());
            QCOMPARE(modeTableMismatch("ADD"), QString());
        }
    }

    void databaseFailureOnSave_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("error");
        QTest::newRow("adding, number taken meanwhile")
            << true << "UNIQUE constraint failed: Supplier.SupplierId";
        QTest::newRow("editing, refused by the database") << false << "Supplier rows are locked";
    }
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
            addSupplier(2, "Other"); // someone else takes the proposed number
        } else {
            f->clickRow(kList, 0);
            f->click("cmdUpdate");
            f->type("TxtName", "nie");
            f->folder.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON Supplier "
                                   "BEGIN SELECT RAISE(ABORT, 'Supplier rows are locked'); END");
        }
        const QStringList typed = boxTexts();
        const QList<QStringList> before = stored();
        expectOk();
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), QStringList{error});
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(modeTableMismatch(adding ? "ADD" : "UPDATE"), QString());
        QCOMPARE(boxTexts(), typed);
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored(), before);
    }

    void databaseFailureOnDelete()
    {
        addSupplier(1, "Ann");
        f->folder.db().execute("CREATE TRIGGER refuse BEFORE DELETE ON Supplier "
                               "BEGIN SELECT RAISE(ABORT, 'Supplier rows are locked'); END");
        QVERIFY(open());
        f->clickRow(kList, 0);
        const QStringList picked = boxTexts();
        f->responder.expect(MsgAnswer::Yes);
        expectOk();
        f->click("cmdDelete");
        QCOMPARE(f->responder.texts(), QStringList({kQuestion, "Supplier rows are locked"}));
        QCOMPARE(f->responder.last().title, core::programTitle());
        QCOMPARE(boxTexts(), picked);
        QCOMPARE(f->rows(kList).size(), 1);
        QCOMPARE(stored().size(), 1);
    }

    void savingARowGoneMeanwhile()
    {
        addSupplier(1, "Ann");
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        f->folder.db().execute("DELETE FROM Supplier WHERE SupplierId = 1");
        expectOk();
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{"The record being changed no longer exists, so nothing was saved."});
        QVERIFY(stored().isEmpty());
        QCOMPARE(modeTableMismatch(""), QString());
        QVERIFY(f->rows(kList).isEmpty());
    }
};

QTEST_MAIN(TestSupplier)
#include "tst_supplier.moc"
