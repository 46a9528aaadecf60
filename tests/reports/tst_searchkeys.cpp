// The search window by keyboard alone, opened from the menu and from the salary window's
// Search button: every key goes where the user's keys arrive, with the text an X server
// gives it.
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"
#include "support/XKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using testing::xKey;
using testing::xType;

namespace {
namespace WindowName = core::WindowName;

const QStringList kSearchMenu{"&Transaction", "Searc&h"};
const QStringList kSalaryMenu{"&Transaction", "Worker Sa&lary"};

// Each tab's controls in the order Tab walks them; the tab strip comes after them.
const QList<QStringList> kRings{
    {"CboWorkerName", "CboMonth", "CboYear", "CmdSearch", "CmdBack", "LstSearch"},
    {"CboOrderNo", "CboCName", "CmdCOSearch", "CmdCoBack", "LstCustSearch"},
    {"CboCInvoiceNo", "CboCInvName", "CmdCISearch", "CmdCIBack", "LstCInv"},
    {},
    {"CboSOrderNo", "CboSName", "CmdSOSearch", "CmdSOBack", "LstSOrd"}};
const QString kStrip = QStringLiteral("SSTab1"); // the tab strip, named by its tab control
} // namespace

class TestSearchKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::WindowFixture> f;

    // Two workers named Asha (3 with March and April 2025, 5 with March 2025) and Ravi
    // (8), salary numbers unlike the workers' and inserted out of order.
    void seed()
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO Worker_Type VALUES (2, 'Cook', 150)");
        db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES "
                   "(8, 'Ravi', 2), (3, 'Asha', 2), (5, 'Asha', 2)");
        db.execute("INSERT INTO WorkerSalary VALUES (17, 5, 'March', '2025', 20, 3000), "
                   "(14, 3, 'March', '2025', 22, 3300), (11, 3, 'April', '2025', 24, 3600), "
                   "(21, 8, 'March', '2025', 25, 3750)");
    }
    QWidget *search() const { return platform::WindowTracker::find(WindowName::FrmSearch); }
    QTabWidget *tabs() const { return search()->findChild<QTabWidget *>("SSTab1"); }
    // The named control the focus is in (its box when an inner editor has it).
    static QString focused()
    {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                return w->objectName();
        return QString();
    }
    // Opens the salary window from the menu and presses its Search button by its access
    // key; the search window then active.
    QWidget *searchFromSalaryWindow()
    {
        QWidget *salary = f->open(kSalaryMenu);
        if (!salary)
            return nullptr;
        xKey(Qt::Key_S, Qt::AltModifier);
        if (!QTest::qWaitFor([this] { return search() != nullptr; }) ||
            !QTest::qWaitForWindowActive(search()))
            return nullptr;
        return search();
    }

private slots:
    void init()
    {
        f = std::make_unique<testing::WindowFixture>();
        seed();
    }
    void cleanup()
    {
        // The windows go first: a failed check must not leave them to the next case.
        const int unexpected = f->responder.unexpected();
        if (QWidget *window = search())
            window->close();
        f.reset();
        QCOMPARE(unexpected, 0);
    }

    // On opening the focus is in the first filter, so typing goes there; every change of
    // tab, by Ctrl+Tab or Ctrl+Shift+Tab, puts it in the first filter of the tab shown.
    void theFirstFilterTakesTheFocus_data()
    {
        QTest::addColumn<bool>("fromSalaryWindow");
        QTest::newRow("opened from the menu") << false;
        QTest::newRow("opened from the salary window") << true;
    }
    void theFirstFilterTakesTheFocus()
    {
        QFETCH(bool, fromSalaryWindow);
        QWidget *window = fromSalaryWindow ? searchFromSalaryWindow() : f->open(kSearchMenu);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(focused(), QStringLiteral("CboWorkerName"));
        xType("Ravi");
        QCOMPARE(window->findChild<QComboBox *>("CboWorkerName")->currentText(),
                 QStringLiteral("Ravi"));
        for (const int tab : {1, 2, 3, 4, 0}) {
            xKey(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs()->currentIndex(), tab);
            QCOMPARE(focused(), tab == 3 ? kStrip : kRings.at(tab).first());
        }
        for (const int tab : {4, 3, 2}) {
            xKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(tabs()->currentIndex(), tab);
            QCOMPARE(focused(), tab == 3 ? kStrip : kRings.at(tab).first());
        }
    }

    // Tab walks the tab's filters, buttons and list, then the tab strip, and round again;
    // Shift+Tab walks the same way back.
    void tabWalksTheTabShown_data()
    {
        QTest::addColumn<int>("tab");
        for (const int tab : {0, 1, 2, 3, 4})
            QTest::newRow(qPrintable(QStringLiteral("tab %1").arg(tab))) << tab;
    }
    void tabWalksTheTabShown()
    {
        QFETCH(int, tab);
        QWidget *window = f->open(kSearchMenu);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        tabs()->setCurrentIndex(tab);
        const QStringList ring = kRings.at(tab) + QStringList{kStrip};
        QCOMPARE(focused(), ring.first());
        QStringList forward;
        for (int i = 0; i < ring.size(); ++i) {
            xKey(Qt::Key_Tab);
            forward << focused();
        }
        QCOMPARE(forward, ring.mid(1) + ring.mid(0, 1));
        QStringList back;
        for (int i = 0; i < ring.size(); ++i) {
            xKey(Qt::Key_Backtab, Qt::ShiftModifier);
            back << focused();
        }
        QCOMPARE(back, QStringList(ring.crbegin(), ring.crend()));
        QCOMPARE(tabs()->currentIndex(), tab); // Tab never changes the tab
    }

    // Ctrl+Tab changes the tab from wherever the focus is on the tab shown.
    void ctrlTabChangesTheTabFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        for (const QString &control : kRings.at(0) + QStringList{kStrip})
            QTest::newRow(qPrintable(control)) << control;
    }
    void ctrlTabChangesTheTabFromEveryControl()
    {
        QFETCH(QString, control);
        QWidget *window = f->open(kSearchMenu);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        while (focused() != control)
            xKey(Qt::Key_Tab);
        xKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(focused(), QStringLiteral("CboOrderNo"));
    }

    // Brought forward by the salary window's Search button, the window puts the focus in
    // the first filter of the tab shown, wherever the user left it.
    void broughtForwardTheFirstFilterTakesTheFocus()
    {
        QWidget *window = searchFromSalaryWindow();
        QVERIFY(window);
        xKey(Qt::Key_Tab, Qt::ControlModifier);
        xKey(Qt::Key_Tab);
        xKey(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("CmdCOSearch"));
        QWidget *salary = platform::WindowTracker::find(WindowName::FrmWorkerSalary);
        QVERIFY(salary);
        core::WindowRegistry::activate(salary);
        QVERIFY(QTest::qWaitForWindowActive(f->main.window()));
        xKey(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(focused(), QStringLiteral("CboOrderNo"));
    }

    // A salary found by keys alone, from the salary window's Search button: a name and a
    // month typed, Alt+S, the second of two rows chosen with Down, Alt+B, and deleted.
    void aSalaryFoundHandedBackAndDeletedByKeys()
    {
        QVERIFY(searchFromSalaryWindow());
        xType("Asha");
        xKey(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("CboMonth"));
        xType("March");
        xKey(Qt::Key_S, Qt::AltModifier);
        auto *list = search()->findChild<platform::ReportList *>("LstSearch");
        QTRY_COMPARE(list->rowCount(), 2);
        QCOMPARE(list->text(0, 0), QStringLiteral("14"));
        QCOMPARE(list->text(1, 0), QStringLiteral("17"));
        while (focused() != QLatin1String("LstSearch") && focused() != kStrip)
            xKey(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("LstSearch"));
        xKey(Qt::Key_Down);
        xKey(Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!search());
        QWidget *salary = platform::WindowTracker::find(WindowName::FrmWorkerSalary);
        QVERIFY(salary);
        f->adopt(salary);
        QTRY_COMPARE(f->text("txtSalaryId"), QStringLiteral("17"));
        QVERIFY(QTest::qWaitForWindowActive(f->main.window()));
        xKey(Qt::Key_D, Qt::AltModifier); // Delete
        QTRY_COMPARE(f->control("CmdSave")->isEnabled(), true);
        f->responder.expect(platform::MsgAnswer::Yes);
        xKey(Qt::Key_D, Qt::AltModifier); // Save, captioned "&Delete"
        QTRY_COMPARE(f->responder.boxes().size(), 1);
        QCOMPARE(f->responder.last().text,
                 QStringLiteral("Are you sure you want to delete this record?"));
        QCOMPARE(testing::storedRows(f->folder.db(),
                                     "SELECT SalaryId FROM WorkerSalary ORDER BY SalaryId"),
                 (QList<QStringList>{{"11"}, {"14"}, {"21"}}));
    }
};

QTEST_MAIN(TestSearchKeys)
#include "tst_searchkeys.moc"
