// The menu category window, opened through the main window's menu against a fresh database.
#include "platform/MessageBox.h"
#include "support/MasterWindowTest.h"

#include <QtTest>

using platform::MsgAnswer;

namespace {
// The menu texts carry their ampersands, which in Qt mark the shortcut letter. The path goes to
// the base class as the first part of the window's description.
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("MenuCa&tegory")};
const QString kList = QStringLiteral("LstMenuCategory");
const QString kName = QStringLiteral("TxtCategoryType");
const QString kSelect = QStringLiteral("Plz Select Category From the List");
const QString kNoneToDelete = QStringLiteral("No Records to delete");
// The text asked on leaving the name box. Save asks for a missing name in other words, "Plz Enter
// Category type", so the message tells which of the two checks ran.
const QString kLeaveName = QStringLiteral("Please enter the Name Of Category Type");
// Reads names as stored, without trimming, so a test can tell the table's text from the trimmed
// one in the list. The ordering makes comparisons independent of the order of insertion.
const char *const kStored = "SELECT CategoryId, Category FROM MenuCategory ORDER BY CategoryId";
} // namespace

// Describes the category window to the shared master window test and adds the checks particular to
// it. Qt Test pairs a slot ending in _data with the test of the same name. The inherited members f
// and c drive the window and compare its state.
class TestMenuCategory : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    // The braces name, in order, the menu path, the table, its key column and the controls: number
    // box, further boxes, list. A wrong table or key would turn the inherited tests on other data.
    TestMenuCategory()
        : MasterWindowTest({kMenu, "MenuCategory", "CategoryId", {"TxtCategoryId", {kName}, kList},
                            kSelect, kNoneToDelete})
    {
    }

private:
    // Lets the base class insert rows without knowing the table: addRow(3) stores the number 3
    // with the name "Cat3".
    void addRow(int id) override { addCategory(id, QStringLiteral("Cat%1").arg(id)); }
    // The values are bound, not pasted into the SQL, so names with leading or trailing blanks
    // reach the table unchanged.
    void addCategory(int id, const QString &name)
    {
        f->folder.db().execute("INSERT INTO MenuCategory VALUES (?, ?)", {id, name});
    }
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }

private slots:
    void controls_data()
    {
        controlColumns();
        QTest::newRow("TxtCategoryId") << "TxtCategoryId" << "Category Id" << "Enter CategoryId"
                                       << 32767;
        QTest::newRow("TxtCategoryType") << "TxtCategoryType" << "Category Type"
                                         << "Enter Category Type" << 15;
        QTest::newRow("cmdAdd") << "cmdAdd" << "&Add" << "Click to Add" << 0;
        QTest::newRow("CmdSave") << "CmdSave" << "&Save" << "Click to Save" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate" << "&Update" << "Click to Update" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel" << "C&ancel" << "Click to Cancel" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete" << "&Delete" << "Click to Delete" << 0;
    }
    void layout()
    {
        QVERIFY(open());
        // The mismatch helpers return an empty text when everything agrees, so a failing
        // comparison prints what differs.
        QCOMPARE(c->windowMismatch("FrmMenuCatgory", "Form1", "Menu Category"), QString());
        // The boxes side by side at the top, the buttons in one row below them, Add to
        // Delete, the list below the buttons.
        QWidget *id = f->control("TxtCategoryId");
        QWidget *name = f->control(kName);
        QCOMPARE(id->y(), name->y());
        // The right edge of the number box may touch the left edge of the name box but not pass
        // it.
        QVERIFY(id->x() + id->width() <= name->x());
        QWidget *add = f->control("cmdAdd");
        QVERIFY(add->y() >= name->y() + name->height());
        QCOMPARE(c->buttonsMismatch(Qt::Horizontal), QString());
        QVERIFY(f->control(kList)->y() >= add->y() + add->height());
    }

    void opening()
    {
        // Inserted with the larger number first and with blanks around the name, so the expected
        // list shows both the ordering by number and the trimming.
        addCategory(8, "  Sweets ");
        addCategory(2, "Starters");
        QVERIFY(open());
        QCOMPARE(c->listMismatch({"Category Id", "Category Type"}, {{"2", "Starters"}, {"8", "Sweets"}}),
                 QString());
        QCOMPARE(c->modeTableMismatch(""), QString());
        f->clickRow(kList, 1);
        QCOMPARE(c->boxTexts(), QStringList({"8", "Sweets"}));
        // Picking a row fills the boxes but leaves the default mode as it was; editing starts with
        // Update.
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // The proposed number is one above the largest left. Of 1, 2 and 3, deleting 2 leaves 3 as the
    // largest and gives 4, so the gap is not filled; deleting 3 leaves 2 and gives 3 again.
    void numberAfterDelete_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("not the largest") << 2 << "4";
        QTest::newRow("the largest") << 3 << "3";
    }
    void numberAfterDelete()
    {
        QFETCH(int, deleted);
        QFETCH(QString, proposed);
        for (int id = 1; id <= 3; ++id)
            addCategory(id, QStringLiteral("C%1").arg(id));
        QVERIFY(open());
        // List rows count from 0 and the numbers from 1, so number 3 is in row 2.
        f->clickRow(kList, deleted - 1);
        QCOMPARE(c->pressDelete({testing::kDeleteQuestion}, MsgAnswer::Yes), QString());
        QCOMPARE(c->addMismatch(proposed), QString());
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The name is empty in this case too, yet the message is about the number: Save checks the
        // number first and leaves the focus on its own button.
        QTest::newRow("no number") << "" << kSelect << "CmdSave";
        QTest::newRow("no name") << "1" << "Plz Enter Category type" << kName;
    }
    void saveChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // Replaces the number that Add proposed; the empty text stands for a missing number.
        f->setText("TxtCategoryId", number);
        // The focus moved off the empty name by the program, which runs no leave check.
        f->control("CmdSave")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        QVERIFY(stored().isEmpty());
    }

    void leaveCheck_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("content");
        QTest::newRow("adding, empty") << false << "";
        // A name of blanks counts as empty when the box is left.
        QTest::newRow("adding, blanks") << false << "   ";
        QTest::newRow("editing, erased") << true << "";
        QTest::newRow("editing, blanks") << true << "  ";
    }
    void leaveCheck()
    {
        QFETCH(bool, editing);
        QFETCH(QString, content);
        // Editing needs a row to pick. In both modes the same row shows at the end that the
        // refusal wrote nothing.
        addCategory(1, "Soups");
        QVERIFY(open());
        if (editing) {
            f->clickRow(kList, 0);
            f->click("cmdUpdate");
        } else {
            f->click("cmdAdd");
        }
        // The check runs on leaving the box, so the test means something only if the box has the
        // focus first.
        QCOMPARE(f->focused(), kName);
        f->setText(kName, content);
        QCOMPARE(c->leaveRefusedMismatch(kName, kLeaveName), QString());
        QCOMPARE(stored(), QList<QStringList>({{"1", "Soups"}}));
    }

    void saveAndRename()
    {
        addCategory(1, "Soups");
        QVERIFY(open());
        f->click("cmdAdd");
        QCOMPARE(f->text("TxtCategoryId"), QStringLiteral("2"));
        // The keys go to whatever widget has the focus, so this also depends on Add having put it
        // in the name box.
        QTest::keyClicks(QApplication::focusWidget(), " Main Course ");
        f->tab(); // a name that is not blank leaves its box
        QCOMPARE(f->focused(), QStringLiteral("CmdSave"));
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        // The table keeps the typed blanks while the list, compared next, shows the name without
        // them.
        QCOMPARE(stored(), QList<QStringList>({{"1", "Soups"}, {"2", " Main Course "}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"1", "Soups"}, {"2", "Main Course"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());

        // Two categories may share a name.
        f->click("cmdAdd");
        QTest::keyClicks(QApplication::focusWidget(), "Soups");
        f->click("CmdSave");
        // Rows come ordered by number, so the new category, number 3, is the last.
        QCOMPARE(stored().last(), QStringList({"3", "Soups"}));

        // Renaming writes the list's trimmed name back.
        f->clickRow(kList, 1);
        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), kName);
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored(), QList<QStringList>({{"1", "Soups"}, {"2", "Main Course"}, {"3", "Soups"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    void deleting_data()
    {
        deletingColumns();
        // Chained arg calls fill the lowest marker left: 5, "Rasam" and 1 give VALUES (5, 'Rasam',
        // 1), an item of category 1.
        const QString item = "INSERT INTO Menu (MenuItemNo, ItemName, CategoryId) VALUES (%1, '%2', %3)";
        refused("used by a menu item", {item.arg(5).arg("Rasam").arg(1)});
        // An item of another category, numbered 1 itself, refuses nothing.
        allowed({item.arg(1).arg("Halwa").arg(2)});
    }

    void typing_data()
    {
        typingColumns();
        // Letters and the blank stay; the digit, hyphen, full stop and apostrophe are dropped.
        QTest::newRow("digits and punctuation") << kName << "Ab1 c-d.'" << "Ab cd";
    }
};

QTEST_MAIN(TestMenuCategory)
#include "tst_menucategory.moc"
