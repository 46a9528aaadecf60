// Windows opened by name: every menu command names a window the program knows, and a
// window that may be open already is brought forward with what was typed in it.
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/WindowTracker.h"
#include "support/TestWindow.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace WindowName = core::WindowName;
using core::WindowRegistry;
using testing::TestWindow;

namespace {

// The menu commands that name a window, as "action: window".
QStringList namedWindows(const core::frmMain &main)
{
    QStringList named;
    for (const QAction *action : main.findChildren<QAction *>()) {
        const QString name = action->property("windowName").toString();
        if (!name.isEmpty())
            named << action->objectName() + ": " + name;
    }
    return named;
}

// The menu commands whose window is neither registered nor listed as not built yet, or
// is both (a window registered and still listed).
QStringList unknownWindows(const core::frmMain &main,
                           const QStringList &notBuilt = WindowName::notBuiltYet())
{
    QStringList wrong;
    for (const QString &command : namedWindows(main)) {
        const QString name = command.section(QStringLiteral(": "), 1);
        if (WindowRegistry::isRegistered(name) == notBuilt.contains(name, Qt::CaseInsensitive))
            wrong << command;
    }
    return wrong;
}

// Types a text key by key where the user's keys arrive, after a click in the box.
void typeInto(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

bool isInside(const QWidget *widget, const QWidget *window)
{
    return widget && (widget == window || window->isAncestorOf(widget));
}

} // namespace

class TestWindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { WindowRegistry::clear(); }

    // The program's own menu: every command's window is registered or not built yet.
    void everyCommandNamesAKnownWindow()
    {
        testing::WindowFixture f;
        QVERIFY(f.main.window());
        const QStringList named = namedWindows(*f.main.window());
        QVERIFY(named.contains("MnuSupplier: FrmSupplier"));
        QVERIFY(named.contains("MnuSuppOrdReport: SuppOrdReport"));
        QCOMPARE(unknownWindows(*f.main.window()), QStringList());
        for (const QString &name : WindowName::notBuiltYet())
            QVERIFY2(!WindowRegistry::isRegistered(name), qPrintable(name));
    }

    // The check finds a misspelt window name and a window registered but still listed.
    void unknownWindowFailsTheCheck()
    {
        testing::WindowFixture f;
        QVERIFY(f.main.window());
        f.main.window()->findChild<QAction *>("MnuSupplier")->setProperty("windowName",
                                                                        "FrmSuplier");
        QCOMPARE(unknownWindows(*f.main.window()), QStringList{"MnuSupplier: FrmSuplier"});

        // A registered window that the list still names as not built.
        QCOMPARE(unknownWindows(*f.main.window(),
                                WindowName::notBuiltYet() << WindowName::FrmCustomer),
                 QStringList({"MnuCustomer: FrmCustomer", "MnuSupplier: FrmSuplier"}));
    }

    // A window of its own: the command that closes nothing opens it once, then brings it
    // forward with its text.
    void topLevelWindowIsBroughtForward()
    {
        testing::WindowFixture f([] {
            WindowRegistry::registerWindow(WindowName::SuppOrdReport,
                                           WindowRegistry::Placement::TopLevel,
                                           [] { return new TestWindow(WindowName::SuppOrdReport); });
        });
        const QStringList command = {"&Report", "Supplier Order Report"};
        QPointer<QWidget> report = f.open(command);
        QVERIFY(report);
        QVERIFY(report->isWindow());
        QVERIFY(QTest::qWaitForWindowActive(report));
        typeInto(report->findChild<QLineEdit *>("TxtTyped"), "kept");

        f.main.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.main.window()));
        QCOMPARE(f.open(command), report.data());
        QVERIFY(QTest::qWaitForWindowActive(report));
        QCOMPARE(QApplication::activeWindow(), report.data());
        QCOMPARE(report->findChild<QLineEdit *>("TxtTyped")->text(), QStringLiteral("kept"));
        int open = 0;
        for (QWidget *window : platform::WindowTracker::openWindows())
            open += window->objectName() == QLatin1String(WindowName::SuppOrdReport);
        QCOMPARE(open, 1);
        QCOMPARE(f.responder.unexpected(), 0);
        delete report.data();
    }

    // A child window: the worker window's "&Salary" opens the salary window once, then
    // brings it forward, its text kept, from the worker window made active meanwhile.
    void childWindowIsBroughtForward()
    {
        testing::WindowFixture f([] {
            WindowRegistry::registerWindow(
                WindowName::FrmWorkerSalary, WindowRegistry::Placement::Child,
                [] { return new TestWindow(WindowName::FrmWorkerSalary); });
        });
        QWidget *worker = f.open({"&Master", "&Worker Details"});
        QVERIFY(worker);
        auto *area = f.main.window()->findChild<QMdiArea *>();
        f.click("CmdSalary");
        QPointer<QWidget> salary = platform::WindowTracker::find(WindowName::FrmWorkerSalary);
        QVERIFY(salary);
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(area->activeSubWindow(), salary->parentWidget());
        typeInto(salary->findChild<QLineEdit *>("TxtTyped"), "26 days");

        area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(worker->parentWidget()));
        QCOMPARE(area->activeSubWindow(), worker->parentWidget());
        f.click("CmdSalary");
        QCOMPARE(platform::WindowTracker::find(WindowName::FrmWorkerSalary), salary.data());
        QCOMPARE(area->subWindowList().size(), 2);
        QCOMPARE(area->activeSubWindow(), salary->parentWidget());
        QCOMPARE(QApplication::activeWindow(), f.main.window());
        QVERIFY(isInside(QApplication::focusWidget(), salary));
        QCOMPARE(salary->findChild<QLineEdit *>("TxtTyped")->text(), QStringLiteral("26 days"));
        QCOMPARE(f.responder.unexpected(), 0);
    }

    // What the registry reports: opened the first time, brought forward after, and
    // opened anew once the window is closed.
    void reportsWhetherItOpened_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("child") << true;
        QTest::newRow("top-level") << false;
    }
    void reportsWhetherItOpened()
    {
        QFETCH(bool, child);
        testing::WindowFixture f;
        const char *name = child ? WindowName::FrmCustOrder : WindowName::FrmCustOrdReport;
        WindowRegistry::registerWindow(name,
                                       child ? WindowRegistry::Placement::Child
                                             : WindowRegistry::Placement::TopLevel,
                                       [name] { return new TestWindow(name); });
        QVERIFY(f.main.window());
        const WindowRegistry::Shown first = WindowRegistry::bringForwardOrOpen(name);
        QVERIFY(first.window);
        QVERIFY(first.opened);
        QCOMPARE(first.window->isWindow(), !child);
        const WindowRegistry::Shown again = WindowRegistry::bringForwardOrOpen(name);
        QCOMPARE(again.window, first.window);
        QVERIFY(!again.opened);

        QPointer<QWidget> closed = first.window;
        platform::WindowTracker::closeWindow(closed);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(closed.isNull());
        const WindowRegistry::Shown reopened = WindowRegistry::bringForwardOrOpen(name);
        QVERIFY(reopened.window);
        QVERIFY(reopened.opened);
        if (!child)
            delete reopened.window;
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
