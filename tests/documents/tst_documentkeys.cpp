// Keys that act on a whole window, and where the focus goes when the program greys out
// the control that has it, in the order, invoice, salary and master windows. Every key
// goes where the user's keys arrive, with the text an X server gives it.
#include "core/storage/Database.h"
#include "documents/HeaderLinesWindow.h"
#include "support/DocumentWindowTest.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"
#include "support/XKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include <memory>

using testing::xKey;
using testing::xType;

namespace {
const QStringList kCustOrderMenu{"&Transaction", "Cus&tomer", "O&rder"};
const QStringList kCustInvoiceMenu{"&Transaction", "Cus&tomer", "&Invoice"};
const QStringList kSuppOrderMenu{"&Transaction", "Supplier &Order"};
const QStringList kSalaryMenu{"&Transaction", "Worker Sa&lary"};
const QStringList kSupplierMenu{"&Master", "&Supplier Details"};
} // namespace

class TestDocumentKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::WindowFixture> f;

    // Customers 8, 3, 5 (listed by key: 3, 5, 8), categories 6 and 2 (listed by key:
    // Sweets first) with a menu item each priced unlike its number, supplier 7 with raw
    // materials 4 and 9, and worker 8.
    void seed()
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (8,'Ravi'),(3,'Asha'),(5,'Asha')");
        db.execute("INSERT INTO MenuCategory VALUES (6,'Starters'),(2,'Sweets')");
        db.execute("INSERT INTO Menu VALUES (31,'Soup',250,6),(17,'Halwa',60,2)");
        db.execute("INSERT INTO Supplier (SupplierId, Name) VALUES (7,'Mehta')");
        db.execute("INSERT INTO RawMaterial VALUES (9,'Rice'),(4,'Dal')");
        db.execute("INSERT INTO Worker_Type VALUES (2, 'Cook', 150)");
        db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (8, 'Ravi', 2)");
    }
    QString mode() const
    {
        if (auto *document = qobject_cast<documents::HeaderLinesWindow *>(f->window()))
            return document->mode();
        return QString();
    }
    bool enabled(const QString &name) const { return f->control(name)->isEnabled(); }
    // The focus widget, when it is a button.
    static QString focusedButton()
    {
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        return button ? button->objectName() : QString();
    }
    // The first entry of a drop-down list chosen with the arrow keys.
    void chooseFirst(const QString &combo) { testing::chooseEntry(*f, combo, 0); }

private slots:
    void init()
    {
        f = std::make_unique<testing::WindowFixture>();
        seed();
    }
    void cleanup()
    {
        // The fixture goes first: a failed check must not leave its main window to the
        // next case, which would wait for its own in vain.
        const int unexpected = f->responder.unexpected();
        f.reset();
        QCOMPARE(unexpected, 0);
    }

    // After a Save or a Cancel pressed by its access key the program greys out the box
    // that had the focus: the focus goes to the first enabled input, never to a button,
    // so the next Add leaves no Cancel focused for a Space to press.
    void afterSaveOrCancelAddLeavesNoButtonFocused_data()
    {
        QTest::addColumn<int>("accessKey");
        QTest::newRow("Save") << int(Qt::Key_S);
        QTest::newRow("Cancel") << int(Qt::Key_C);
    }
    void afterSaveOrCancelAddLeavesNoButtonFocused()
    {
        QFETCH(int, accessKey);
        QVERIFY(f->open(kSuppOrderMenu));
        f->click("cmdAdd");
        chooseFirst("CboSuppName");
        f->clickRow("LstIngredientName", 1);
        f->type("TxtQuantityOrdered", "3");
        f->type("TxtRate", "12");
        f->click("CmdAddIgr");
        f->control("TxtRate")->setFocus(Qt::OtherFocusReason);
        xKey(Qt::Key(accessKey), Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode().isEmpty(); }));
        QCOMPARE(f->responder.texts(), QStringList());
        QCOMPARE(focusedButton(), QString());
        QCOMPARE(f->focused(), QStringLiteral("DTPicker1"));
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        QCOMPARE(focusedButton(), QString());
        xKey(Qt::Key_Space);
        QCOMPARE(mode(), QStringLiteral("ADD"));
        const QList<QStringList> expected =
            accessKey == Qt::Key_S ? QList<QStringList>{{"1", "7", "36"}} : QList<QStringList>{};
        QCOMPARE(testing::storedRows(f->folder.db(), "SELECT SuppOrderNo, SupplierId, "
                                                     "EstimatedAmount FROM SupplierOrder"),
                 expected);
    }

    // The program's own focus move, when Cancel or Save greys out the address box or the
    // category list, is no Tab of the user's: the item buttons stay disabled until the
    // user tabs into the item list.
    void theProgramsFocusMoveEnablesNoItemButtons_data()
    {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("accessKey");
        const QList<QPair<QStringList, QString>> windows{
            {kCustOrderMenu, "TxtDeliveryAddress"},
            {kCustOrderMenu, "CboMnuCategory"},
            {kCustInvoiceMenu, "TxtDeliveryAddress"},
            {kCustInvoiceMenu, "CboMenuCategory"}};
        for (const auto &[menu, box] : windows)
            QTest::addRow("%s, Cancel from %s", qPrintable(menu.last()), qPrintable(box))
                << menu << box << int(Qt::Key_C);
        QTest::newRow("order, Save from the address")
            << kCustOrderMenu << "TxtDeliveryAddress" << int(Qt::Key_S);
        QTest::newRow("order, Save from the categories")
            << kCustOrderMenu << "CboMnuCategory" << int(Qt::Key_S);
    }
    void theProgramsFocusMoveEnablesNoItemButtons()
    {
        QFETCH(QStringList, menu);
        QFETCH(QString, box);
        QFETCH(int, accessKey);
        QVERIFY(f->open(menu));
        QCOMPARE(enabled("CmdAddItem"), false);
        f->click("cmdAdd");
        const bool order = menu == kCustOrderMenu;
        if (order) {
            chooseFirst("CboCustName");
            f->setText("TxtDeliveryAddress", "4 Hill Road");
            f->setText("txtMinPpl", "40");
            f->setText("txtMaxPpl", "90");
        }
        const QString categories = order ? QStringLiteral("CboMnuCategory")
                                         : QStringLiteral("CboMenuCategory");
        chooseFirst(categories);
        f->clickRow("LstItemName", 0);
        f->click("CmdAddItem");
        QCOMPARE(f->rows("LstOrderChild").size(), 1);
        f->control(box)->setFocus(Qt::OtherFocusReason);
        xKey(Qt::Key(accessKey), Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode().isEmpty(); }));
        QCOMPARE(f->responder.texts(), QStringList());
        QCOMPARE(enabled("CmdAddItem"), false);
        QCOMPARE(enabled("CmdDeleteItem"), false);
        QCOMPARE(focusedButton(), QString());
        if (accessKey == Qt::Key_S)
            QCOMPARE(testing::storedRows(f->folder.db(), "SELECT OrderNo, CustomerId, "
                                                         "CostPerPlate FROM CustOrder"),
                     (QList<QStringList>{{"1", "3", "60"}}));
        // The user's own Tab into the item list enables both.
        for (int presses = 0; f->focused() != QLatin1String("LstItemName"); ++presses) {
            QVERIFY2(presses < 30, "no way into LstItemName");
            xKey(Qt::Key_Tab);
        }
        QCOMPARE(enabled("CmdAddItem"), true);
        QCOMPARE(enabled("CmdDeleteItem"), true);
    }

    // A window with no enabled input left keeps the focus on itself: its access keys
    // work, and no button takes a Space.
    void withNoInputLeftTheFocusStaysOnTheWindow()
    {
        QWidget *salary = f->open(kSalaryMenu);
        QVERIFY(salary);
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return f->control("CboWorkerName")->isEnabled(); }));
        f->control("CboWorkerName")->setFocus(Qt::OtherFocusReason);
        xKey(Qt::Key_C, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return !f->control("CboWorkerName")->isEnabled(); }));
        QCOMPARE(QApplication::focusWidget(), salary);
        xKey(Qt::Key_Space);
        QVERIFY(!f->control("CboWorkerName")->isEnabled());
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return f->control("CboWorkerName")->isEnabled(); }));
    }

    // Ctrl+F4 closes the active child window as its close box does: no check runs and
    // nothing is asked or stored. Qt's own key scheme on X11 binds nothing to Ctrl+F4,
    // so the child window's own binding is taken away first.
    void ctrlF4ClosesTheChildWindow_data()
    {
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("box"); // typed into after Add, and focused
        QTest::newRow("supplier, leaving an empty name would be refused")
            << kSupplierMenu << "TxtName";
        QTest::newRow("customer order with an address typed")
            << kCustOrderMenu << "TxtDeliveryAddress";
        QTest::newRow("salary with days typed") << kSalaryMenu << "TxtWorkDays";
    }
    void ctrlF4ClosesTheChildWindow()
    {
        QFETCH(QStringList, menu);
        QFETCH(QString, box);
        QPointer<QWidget> window = f->open(menu);
        QVERIFY(window);
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        for (QAction *action : frame->systemMenu()->actions())
            action->setShortcuts({});
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return f->control(box)->isEnabled(); }));
        f->control(box)->setFocus(Qt::OtherFocusReason);
        if (box != QLatin1String("TxtName"))
            xType("12");
        xKey(Qt::Key_F4, Qt::ControlModifier);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(f->main.window());
        QVERIFY(f->main.window()->isVisible());
        QCOMPARE(f->responder.texts(), QStringList());
        // The seeded supplier only.
        QCOMPARE(testing::storedRows(f->folder.db(), "SELECT (SELECT count(*) FROM Supplier), "
                                                     "(SELECT count(*) FROM CustOrder), "
                                                     "(SELECT count(*) FROM WorkerSalary)"),
                 (QList<QStringList>{{"1", "0", "0"}}));
    }
};

QTEST_MAIN(TestDocumentKeys)
#include "tst_documentkeys.moc"
