// The menu item window, opened through the main window's menu against a fresh database.
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "core/frmMain.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "reports/engine/ReportPreview.h"
#include "support/MasterWindowTest.h"
#include "support/Previews.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("Men&u")};
const QString kList = QStringLiteral("LstMenuDetails");
const QString kCombo = QStringLiteral("CboCategoryType");
const QStringList kBoxes{"TxtItemName", "TxtPrice", kCombo};
const QString kSelect = QStringLiteral("Plz Select an Item From the List");
const QString kNoCategory = QStringLiteral("Plz Select Category Type");
const QStringList kHeadings{"Menu Item No.", "Item Name", "Pate Per Quantity", "Category Type"};
const char *const kStored =
    "SELECT MenuItemNo, ItemName, Price, typeof(Price), CategoryId FROM Menu ORDER BY MenuItemNo";

using testing::ClosePreviews;
using testing::shownPreviews;
} // namespace

class TestMenu : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    TestMenu()
        : MasterWindowTest({kMenu, "Menu", "MenuItemNo", {"TxtMenuItemNo", kBoxes, kList}, kSelect,
                            "No Records to delete"})
    {
    }

private:
    void addRow(int no) override
    {
        f->folder.db().execute("INSERT OR IGNORE INTO MenuCategory VALUES (1, 'Soups')");
        addItem(no, QStringLiteral("Item%1").arg(no), 50, 1);
    }
    void addCategory(int id, const QString &name)
    {
        f->folder.db().execute("INSERT INTO MenuCategory VALUES (?, ?)", {id, name});
    }
    void addItem(int no, const QString &name, int price, int categoryId)
    {
        f->folder.db().execute("INSERT INTO Menu VALUES (?, ?, ?, ?)", {no, name, price, categoryId});
    }
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }
    QComboBox *categories() const { return f->control<QComboBox>(kCombo); }
    // Fills the name and price and chooses the category entry at `entry` (-1: none).
    void fillIn(const QString &name, const QString &price, int entry)
    {
        f->setText("TxtItemName", name);
        f->setText("TxtPrice", price);
        categories()->setCurrentIndex(entry);
    }

private slots:
    void controls_data()
    {
        controlColumns();
        QTest::newRow("TxtMenuItemNo") << "TxtMenuItemNo" << "Menu Item No." << "Enter MenuItem No."
                                       << 32767;
        QTest::newRow("TxtItemName") << "TxtItemName" << "Item Name" << "Enter ItemName" << 20;
        QTest::newRow("TxtPrice") << "TxtPrice" << "Price" << "Enter Price For Item" << 4;
        QTest::newRow(qPrintable(kCombo)) << kCombo << "Category Type" << "Select  Category type" << 0;
        QTest::newRow("cmdAdd") << "cmdAdd" << "&Add" << "Click to Add" << 0;
        QTest::newRow("CmdSave") << "CmdSave" << "&Save" << "Click to Save" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate" << "&Update" << "Click to Update" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel" << "C&ancel" << "Click to Cancel" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete" << "&Delete" << "Click to Delete" << 0;
        QTest::newRow("Command1") << "Command1" << "Print MenuCard" << "" << 0;
    }

    void layout()
    {
        QVERIFY(open());
        QCOMPARE(c->windowMismatch("FrmMenu", "Menu", "Menu Details"), QString());
        QCOMPARE(c->headings(), kHeadings);
        QVERIFY(!categories()->isEditable());
        // Number and price in the first row, the "Rs" label after the price; name and
        // category in the second; the buttons in one row below; the list; the print button.
        QWidget *number = f->control("TxtMenuItemNo");
        QWidget *price = f->control("TxtPrice");
        QWidget *name = f->control("TxtItemName");
        QWidget *category = f->control(kCombo);
        QCOMPARE(number->y(), price->y());
        QVERIFY(number->x() + number->width() <= price->x());
        QCOMPARE(name->y(), category->y());
        QVERIFY(name->x() + name->width() <= category->x());
        QVERIFY(name->y() >= number->y() + number->height());
        QLabel *rs = f->control<QLabel>("lblRs");
        QVERIFY(rs);
        QCOMPARE(rs->text(), QStringLiteral("Rs"));
        QCOMPARE(rs->y() + rs->height() / 2, price->y() + price->height() / 2);
        QVERIFY(rs->x() >= price->x() + price->width());
        QWidget *add = f->control("cmdAdd");
        QVERIFY(add->y() >= category->y() + category->height());
        QCOMPARE(c->buttonsMismatch(Qt::Horizontal), QString());
        QWidget *list = f->control(kList);
        QVERIFY(list->y() >= add->y() + add->height());
        QVERIFY(f->control("Command1")->y() >= list->y() + list->height());
    }

    // The list joins each item with its category, in number order, trimmed; the pick
    // list offers the category names as stored.
    void opening()
    {
        addCategory(3, " Starters ");
        addCategory(1, "Soups");
        addItem(7, "  Tomato Soup ", 120, 1);
        addItem(2, "Samosa", 0, 3);
        addItem(5, "Orphan", 40, 9); // of a category that does not exist: not listed
        QVERIFY(open());
        QCOMPARE(c->listMismatch(kHeadings,
                                 {{"2", "Samosa", "0", "Starters"}, {"7", "Tomato Soup", "120", "Soups"}}),
                 QString());
        QCOMPARE(f->entries(kCombo), QStringList({"Soups", " Starters "}));
        QCOMPARE(categories()->currentIndex(), -1);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QVERIFY(c->enabled("Command1"));

        // A pick copies the row and chooses the entry of the listed name; no table is read.
        f->clickRow(kList, 1);
        QCOMPARE(c->boxTexts(), QStringList({"7", "Tomato Soup", "120", "Soups"}));
        QCOMPARE(categories()->currentIndex(), 0);
        QCOMPARE(c->modeTableMismatch(""), QString());
        // A category stored with blanks equals no entry.
        f->clickRow(kList, 0);
        QCOMPARE(c->boxTexts(), QStringList({"2", "Samosa", "0", ""}));
        QCOMPARE(categories()->currentIndex(), -1);
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // With no categories no item can be saved.
    void noCategories()
    {
        QVERIFY(open());
        QCOMPARE(categories()->count(), 0);
        QCOMPARE(c->addMismatch("1"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtItemName"));
        fillIn("Dosa", "40", -1);
        QCOMPARE(c->pressSaveRefused(kNoCategory, kCombo), QString());
        QVERIFY(stored().isEmpty());
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The focus stays where the press on Save put it.
        QTest::newRow("no number") << "" << "" << "" << -1 << kSelect << "CmdSave";
        QTest::newRow("nothing typed") << "1" << "" << "" << -1 << "Plz Enter Item Name"
                                       << "TxtItemName";
        QTest::newRow("no price") << "1" << "Dosa" << "" << 0 << "Plz Enter Price For Item"
                                  << "TxtPrice";
        QTest::newRow("no category") << "1" << "Dosa" << "40" << -1 << kNoCategory << kCombo;
    }
    void saveChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(int, entry);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addCategory(1, "Soups");
        QVERIFY(open());
        f->click("cmdAdd");
        f->setText("TxtMenuItemNo", number);
        fillIn(name, price, entry);
        // No leave checks: Save is pressed from the name box, whatever it holds.
        f->control("TxtItemName")->setFocus(Qt::OtherFocusReason);
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        QVERIFY(stored().isEmpty());
    }

    // Leaving an empty box asks nothing.
    void noLeaveChecks()
    {
        addCategory(1, "Soups");
        QVERIFY(open());
        f->click("cmdAdd");
        f->tab();
        QCOMPARE(f->focused(), QStringLiteral("TxtPrice"));
        f->tab();
        QCOMPARE(f->focused(), kCombo);
        f->click("cmdCancel");
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // The category chosen is stored as the number of the first row of its name.
    void savingTheCategory_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QString>("listed");
        QTest::newRow("a name of its own") << 2 << "5" << "Sweets";
        QTest::newRow("first of two with one name") << 0 << "2" << "Soups";
        QTest::newRow("second of two with one name files under the first") << 1 << "2" << "Soups";
    }
    void savingTheCategory()
    {
        QFETCH(int, entry);
        QFETCH(QString, categoryId);
        QFETCH(QString, listed);
        addCategory(2, "Soups");
        addCategory(4, "Soups");
        addCategory(5, "Sweets");
        QVERIFY(open());
        QCOMPARE(f->entries(kCombo), QStringList({"Soups", "Soups", "Sweets"}));
        f->click("cmdAdd");
        fillIn(" Hot  Rasam ", "0", entry);
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        // The name as typed, the price as a whole number.
        QCOMPARE(stored(), QList<QStringList>({{"1", " Hot  Rasam ", "0", "integer", categoryId}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"1", "Hot  Rasam", "0", listed}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QVERIFY(c->enabled("Command1"));
    }

    // An edit writes back the list's trimmed texts and keeps the item's number.
    void editWritesBackWhatTheListShows()
    {
        addCategory(1, "Soups");
        addCategory(2, "Sweets");
        addItem(4, "  Halwa ", 90, 2);
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtItemName"));
        QVERIFY(!c->enabled("Command1"));
        QCOMPARE(c->boxTexts(), QStringList({"4", "Halwa", "90", "Sweets"}));
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored(), QList<QStringList>({{"4", "Halwa", "90", "integer", "2"}}));

        // Moved to another category at a new price.
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        fillIn("Halwa", "125", 0);
        f->click("CmdSave");
        QCOMPARE(stored(), QList<QStringList>({{"4", "Halwa", "125", "integer", "1"}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"4", "Halwa", "125", "Soups"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // An item of a category stored with blanks cannot be saved until a category is chosen.
    void categoryStoredWithBlanks()
    {
        addCategory(1, " Soups ");
        addItem(1, "Rasam", 30, 1);
        QVERIFY(open());
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QCOMPARE(c->pressSaveRefused(kNoCategory, kCombo), QString());
        categories()->setCurrentIndex(0);
        f->click("CmdSave");
        QCOMPARE(f->responder.boxes().size(), 1);
        QCOMPARE(stored(), QList<QStringList>({{"1", "Rasam", "30", "integer", "1"}}));
    }

    // A category removed while the window was open is not stored.
    void categoryGoneMeanwhile()
    {
        addCategory(1, "Soups");
        QVERIFY(open());
        f->click("cmdAdd");
        fillIn("Rasam", "30", 0);
        f->folder.db().execute("DELETE FROM MenuCategory");
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{"The Category Type chosen no longer exists, so nothing was saved."});
        QCOMPARE(f->responder.last().title, core::programTitle());
        QVERIFY(stored().isEmpty());
        QCOMPARE(c->modeTableMismatch("ADD"), QString());
        QCOMPARE(c->boxTexts(), QStringList({"1", "Rasam", "30", "Soups"}));
    }

    void deleting_data()
    {
        deletingColumns();
        const QString order = "INSERT INTO CustOrderChild (OrderNo, MenuItemNo) VALUES (3, %1)";
        const QString invoice = "INSERT INTO CustInvOrdChild (InvoiceNo, MenuItemNo) VALUES (6, %1)";
        refused("used by an order line", {order.arg(1)});
        refused("used only by an invoice line", {invoice.arg(1)});
        refused("used by both", {order.arg(1), invoice.arg(1)});
        // Refused by the order lines before the invoice lines are read (a read of the
        // missing table would show a database failure).
        refused("order line, invoice lines not consulted",
                {order.arg(1), QStringLiteral("DROP TABLE CustInvOrdChild")});
        // Lines of another item, numbered 1 themselves, refuse nothing.
        allowed({order.arg(2), invoice.arg(2),
                 "INSERT INTO CustOrderChild (OrderNo, MenuItemNo) VALUES (1, 2)"});
    }

    void typing_data()
    {
        typingColumns();
        QTest::newRow("name") << "TxtItemName" << "Ab1 c-d.'" << "Ab cd";
        QTest::newRow("name at most 20") << "TxtItemName" << "abcdefghij klmnopqrstu" << "abcdefghij klmnopqrs";
        QTest::newRow("price") << "TxtPrice" << "1a2.-3" << "123";
        QTest::newRow("price at most 4 digits") << "TxtPrice" << "123456" << "1234";
    }

    // "Print MenuCard" is enabled in the default mode only.
    void printButtonEnabling()
    {
        addRow(1);
        QVERIFY(open());
        QVERIFY(c->enabled("Command1"));
        f->click("cmdAdd");
        QVERIFY(!c->enabled("Command1"));
        f->click("cmdCancel");
        QVERIFY(c->enabled("Command1"));
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QVERIFY(!c->enabled("Command1"));
        f->click("CmdSave");
        QVERIFY(c->enabled("Command1"));
        // Update with no row picked stays in the default mode.
        QCOMPARE(c->pressUpdateRefused(kSelect), QString());
        QVERIFY(c->enabled("Command1"));
    }

    // The card is shown in a preview that stays open; the window closes at once, with
    // or without items, and opens again from the menu.
    void printMenuCard_data()
    {
        QTest::addColumn<bool>("items");
        QTest::newRow("items in two categories") << true;
        QTest::newRow("no items") << false;
    }
    void printMenuCard()
    {
        QFETCH(bool, items);
        ClosePreviews closeAfter;
        if (items) {
            addCategory(1, "Soups");
            addCategory(2, "Sweets");
            addItem(1, "Rasam", 30, 1);
            addItem(2, "Halwa", 90, 2);
        }
        QPointer<QWidget> window = open();
        QVERIFY(window);
        f->click("Command1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(!platform::WindowTracker::find("FrmMenu"));
        QVERIFY(f->main.window()->findChild<QMdiArea *>()->subWindowList().isEmpty());
        QVERIFY(f->responder.boxes().isEmpty());

        const QList<reports::ReportPreview *> shown = shownPreviews();
        QCOMPARE(shown.size(), 1);
        QPointer<reports::ReportPreview> preview = shown.first();
        QCOMPARE(preview->windowTitle(), QStringLiteral("DataReport14"));
        QCOMPARE(platform::WindowTracker::find("DataReport14"), preview.data());
        if (items) {
            QCOMPARE(preview->pageCount(), 2);
            QVERIFY(preview->document().page(0).texts().contains("Rasam"));
            QVERIFY(preview->document().page(1).texts().contains("Halwa"));
        }

        // Back in the main window, opening the window again leaves the preview open.
        f->main.window()->activateWindow();
        QVERIFY(open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(f->rows(kList).size(), items ? 2 : 0);
    }

    // A card that cannot be read is reported, and the window stays open as it was.
    void printFailureKeepsTheWindow()
    {
        ClosePreviews closeAfter;
        addRow(1);
        QPointer<QWidget> window = open();
        QVERIFY(window);
        f->folder.db().execute("DROP TABLE Menu");
        f->responder.expect(MsgAnswer::Ok);
        f->click("Command1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f->responder.boxes().size(), 1);
        QCOMPARE(f->responder.last().title, core::programTitle());
        QVERIFY(shownPreviews().isEmpty());
        QVERIFY(window);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(c->enabled("Command1"));
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
