// The main window: its menu bar, the commands that close the other windows first,
// E&xit, child windows in the MDI area and windows of their own that outlive it.
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "platform/WindowTracker.h"
#include "support/MainWindowDriver.h"
#include "support/PlatformDoubles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"
#include "support/TestWindow.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

using testing::TestWindow;

// Every window a menu command opens, by name, and where it opens.
struct Opened {
    const char *name;
    core::WindowRegistry::Placement placement;
};
// The names must be spelled exactly as the menu commands ask for them, odd spellings included: a
// command whose window is not registered is disabled. Twelve windows open inside the main window
// and nine on their own.
const Opened kWindows[] = {
    {"FrmCustomer", core::WindowRegistry::Placement::Child},
    {"FrmSupplier", core::WindowRegistry::Placement::Child},
    {"FrmWorkerDetails", core::WindowRegistry::Placement::Child},
    {"FrmWorkType", core::WindowRegistry::Placement::Child},
    {"FrmRawMaterialDet", core::WindowRegistry::Placement::Child},
    {"FrmMenuCatgory", core::WindowRegistry::Placement::Child},
    {"FrmMenu", core::WindowRegistry::Placement::Child},
    {"FrmCustOrder", core::WindowRegistry::Placement::Child},
    {"FrmCustIn", core::WindowRegistry::Placement::Child},
    {"FrmSuppOrder", core::WindowRegistry::Placement::Child},
    {"FrmWorkerSalary", core::WindowRegistry::Placement::Child},
    {"FrmSuppInv", core::WindowRegistry::Placement::Child},
    {"FrmSearch", core::WindowRegistry::Placement::TopLevel},
    {"FrmCustInvReport", core::WindowRegistry::Placement::TopLevel},
    {"FrmCustOrdReport", core::WindowRegistry::Placement::TopLevel},
    {"FrmWorkerSalaryRpt", core::WindowRegistry::Placement::TopLevel},
    {"FrmMnthOrdReport", core::WindowRegistry::Placement::TopLevel},
    {"FrmMonSuppOrd", core::WindowRegistry::Placement::TopLevel},
    {"SuppOrdReport", core::WindowRegistry::Placement::TopLevel},
    {"FrmSuppInvReport", core::WindowRegistry::Placement::TopLevel},
    {"frmAbout", core::WindowRegistry::Placement::TopLevel},
};

// Fills the registry with plain test windows, so that the menu commands can be tested without the
// real data windows. It clears first, so it gives the same result whatever the test before it left
// there.
void registerTestWindows()
{
    core::WindowRegistry::clear();
    for (const Opened &w : kWindows) {
        const QString name = QLatin1String(w.name);
        // The name is captured by value because the window is made later, when a command asks for
        // it and the loop's variable is gone.
        core::WindowRegistry::registerWindow(name, w.placement,
                                             [name] { return new TestWindow(name); });
    }
}

// The menu bar as lines "menu path > caption", separators as "-".
void describe(const QList<QAction *> &actions, const QString &path, QStringList &out)
{
    // Goes depth first, so a menu's own line comes before those of its items. "&Transaction" holds
    // "Cus&tomer", which holds "O&rder", and the last comes out as "&Transaction > Cus&tomer >
    // O&rder".
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            out << path + " > -";
            continue;
        }
        out << (path.isEmpty() ? action->text() : path + " > " + action->text());
        if (action->menu())
            describe(action->menu()->actions(),
                     path.isEmpty() ? action->text() : path + " > " + action->text(), out);
    }
}

} // namespace

// The tests drive the real main window through its menu while the windows it opens are test
// windows from the registry. Message boxes, the end of the program and the start of other programs
// are caught by the support objects, which have to exist before the command that needs them is
// triggered. QPointers tell which windows survived, since they turn null when their window is
// deleted.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, with cleanup after it. The registry is shared by
    // the whole process, so a test may replace its entries without changing the next one.
    void init() { registerTestWindows(); }
    void cleanup() { core::WindowRegistry::clear(); }

    void menuBarAsLaidOut()
    {
        // The folder is declared before the main window here and in the other tests, so it is
        // there when the window opens its database and is destroyed after the window.
        testing::ProgramFolder folder;
        testing::MainWindowDriver main;
        QVERIFY(main.window());
        QStringList lines;
        describe(main.window()->menuBar()->actions(), QString(), lines);
        const QStringList expected = {
            "&Master",
            "&Master > &Customer Details",
            "&Master > -",
            "&Master > &Supplier Details",
            "&Master > -",
            "&Master > &Worker Details",
            "&Master > WorkerType",
            "&Master > -",
            "&Master > &RawMaterial",
            "&Master > -",
            "&Master > MenuCa&tegory",
            "&Master > Men&u",
            "&Transaction",
            "&Transaction > Cus&tomer",
            "&Transaction > Cus&tomer > O&rder",
            "&Transaction > Cus&tomer > &Invoice",
            "&Transaction > -",
            "&Transaction > Supplier &Order",
            "&Transaction > -",
            "&Transaction > Worker Sa&lary",
            // The commands without an item of their own follow, behind a separator.
            "&Transaction > -",
            "&Transaction > Supplier &Invoice",
            "&Transaction > Searc&h",
            "&Report",
            "&Report > Customer Invoice",
            "&Report > Customer Order",
            "&Report > WorkerSalary",
            "&Report > Monthly Customer Order Report",
            "&Report > Monthly supplier Order report",
            "&Report > -",
            "&Report > Supplier Order Report",
            "&Report > Supplier Invoice Report",
            "&Help",
            "&Help > &AboutUs",
            "&Help > -",
            "&Help > &Calculator",
            "E&xit",
        };
        // The whole bar is compared as one list, so a missing, added or moved item fails as well
        // as a changed caption or access key.
        QCOMPARE(lines, expected);
        // The separator lines carry their own names, in menu order.
        const auto namesOf = [](QMenu *menu) {
            QStringList names;
            for (QAction *action : menu->actions())
                if (action->isSeparator())
                    names << action->objectName();
            return names;
        };
        QCOMPARE(namesOf(main.window()->findChild<QMenu *>("MnuMaster")),
                 QStringList({"Mnuhye", "MnuH", "Mnuhpy", "Mnuhy"}));
        // This menu has three separators. Only the first two have names to check; the third stands
        // before the commands added at the end.
        QCOMPARE(namesOf(main.window()->findChild<QMenu *>("MnuTransaction")).mid(0, 2),
                 QStringList({"Mnuabc", "Mnudef"}));
        // The window title is one word, while the message boxes checked further down carry the
        // name with a blank in it.
        QCOMPARE(main.window()->windowTitle(), QStringLiteral("VardelonFestrin"));
        QVERIFY(main.window()->isMaximized());
    }

    void commandOfUnbuiltWindowIsDisabled()
    {
        // The registry is changed before the main window is made, and FrmSupplier is left as its
        // only entry. Calculator and E&xit open no registered window and so stay enabled.
        core::WindowRegistry::clear();
        core::WindowRegistry::registerWindow("FrmSupplier", core::WindowRegistry::Placement::Child,
                                             [] { return new TestWindow("FrmSupplier"); });
        testing::ProgramFolder folder;
        testing::MainWindowDriver main;
        QVERIFY(main.action({"&Master", "&Supplier Details"})->isEnabled());
        QVERIFY(!main.action({"&Master", "&Customer Details"})->isEnabled());
        QVERIFY(!main.action({"&Help", "&AboutUs"})->isEnabled());
        QVERIFY(main.action({"&Help", "&Calculator"})->isEnabled());
        QVERIFY(main.action({"E&xit"})->isEnabled());
        // Triggering a disabled command opens nothing, so there is no window to return.
        QCOMPARE(main.trigger({"&Master", "&Customer Details"}), nullptr);
    }

    void commandsOpenTheirWindow_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("window");
        // True when the command closes the other windows before it opens its own. Only the two
        // supplier reports have false here.
        QTest::addColumn<bool>("unloads");
        QTest::addColumn<bool>("child");
        const auto row = [](const char *tag, QStringList path, const char *window, bool unloads,
                            bool child) {
            // The window name is turned into a QString because the type of the data must be
            // exactly that of its column.
            QTest::newRow(tag) << path << QString(window) << unloads << child;
        };
        row("customer", {"&Master", "&Customer Details"}, "FrmCustomer", true, true);
        row("supplier", {"&Master", "&Supplier Details"}, "FrmSupplier", true, true);
        row("worker", {"&Master", "&Worker Details"}, "FrmWorkerDetails", true, true);
        row("work type", {"&Master", "WorkerType"}, "FrmWorkType", true, true);
        row("raw material", {"&Master", "&RawMaterial"}, "FrmRawMaterialDet", true, true);
        row("menu category", {"&Master", "MenuCa&tegory"}, "FrmMenuCatgory", true, true);
        row("menu", {"&Master", "Men&u"}, "FrmMenu", true, true);
        row("customer order", {"&Transaction", "Cus&tomer", "O&rder"}, "FrmCustOrder", true, true);
        row("customer invoice", {"&Transaction", "Cus&tomer", "&Invoice"}, "FrmCustIn", true, true);
        row("supplier order", {"&Transaction", "Supplier &Order"}, "FrmSuppOrder", true, true);
        row("salary", {"&Transaction", "Worker Sa&lary"}, "FrmWorkerSalary", true, true);
        row("supplier invoice", {"&Transaction", "Supplier &Invoice"}, "FrmSuppInv", true, true);
        row("search", {"&Transaction", "Searc&h"}, "FrmSearch", true, false);
        row("invoice report", {"&Report", "Customer Invoice"}, "FrmCustInvReport", true, false);
        row("order report", {"&Report", "Customer Order"}, "FrmCustOrdReport", true, false);
        row("salary report", {"&Report", "WorkerSalary"}, "FrmWorkerSalaryRpt", true, false);
        row("monthly orders", {"&Report", "Monthly Customer Order Report"}, "FrmMnthOrdReport",
            true, false);
        row("monthly supplier", {"&Report", "Monthly supplier Order report"}, "FrmMonSuppOrd",
            true, false);
        row("supplier order report", {"&Report", "Supplier Order Report"}, "SuppOrdReport", false,
            false);
        row("supplier invoice report", {"&Report", "Supplier Invoice Report"}, "FrmSuppInvReport",
            false, false);
        row("about", {"&Help", "&AboutUs"}, "frmAbout", true, false);
    }
    void commandsOpenTheirWindow()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, window);
        QFETCH(bool, unloads);
        QFETCH(bool, child);
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        testing::MainWindowDriver main;
        // One window inside the main window and one of its own, both open before the command.
        QPointer<QWidget> inside = main.trigger({"&Master", "&Customer Details"});
        // This window comes from no menu command, so it shows that a command closes whatever is
        // open and not just what the menu opened.
        QPointer<QWidget> outside = new TestWindow("FrmStray");
        outside->show();
        QVERIFY(inside);

        QPointer<QWidget> opened = main.trigger(path);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), window);
        QVERIFY(opened->isVisible());
        // For "supplier order report" the customer window is still there beside the new one, which
        // gives true. For "customer" the old window is gone and its pointer null, which gives
        // false, although a window of the same name is open again.
        QCOMPARE(bool(inside) && inside != opened, !unloads);
        QCOMPARE(bool(outside), !unloads);
        // The main window is open too, but no command may close it.
        QVERIFY(platform::WindowTracker::find("frmMain"));

        // QMdiArea puts each window into a QMdiSubWindow, which becomes its parent. A window of
        // its own has no parent, so the cast gives null.
        auto *frame = qobject_cast<QMdiSubWindow *>(opened->parentWidget());
        QCOMPARE(frame != nullptr, child);
        if (frame) {
            QCOMPARE(frame->mdiArea(), main.window()->findChild<QMdiArea *>());
            QVERIFY(frame->isMaximized());
            // Without this attribute a closed frame would only be hidden and would stay in the
            // area's list.
            QVERIFY(frame->testAttribute(Qt::WA_DeleteOnClose));
        } else {
            QVERIFY(opened->isWindow());
            QCOMPARE(opened->parentWidget(), nullptr);
        }
        // The window has no parent to delete it. When the command has closed it already the
        // pointer is null, and deleting null does nothing.
        delete outside.data();
        QCOMPARE(responder.unexpected(), 0);
    }

    void sameCommandReloadsItsWindow()
    {
        testing::ProgramFolder folder;
        testing::MainWindowDriver main;
        QPointer<QWidget> first = main.trigger({"&Master", "&Supplier Details"});
        QPointer<QWidget> second = main.trigger({"&Master", "&Supplier Details"});
        // The first window is really gone and not brought to the front again, so the second starts
        // afresh and the area still holds one frame.
        QVERIFY(first.isNull());
        QVERIFY(second);
        QCOMPARE(main.window()->findChild<QMdiArea *>()->subWindowList().size(), 1);
    }

    void childWindowClosingItselfTakesItsFrame()
    {
        testing::ProgramFolder folder;
        testing::MainWindowDriver main;
        QPointer<QWidget> child = main.trigger({"&Master", "&Supplier Details"});
        auto *area = main.window()->findChild<QMdiArea *>();
        QCOMPARE(area->subWindowList().size(), 1);
        QVERIFY(child->close());
        // The frame goes in a later turn of the event loop, so the check is repeated until the
        // list is empty or the time is up.
        QTRY_COMPARE(area->subWindowList().size(), 0);
        QVERIFY(child.isNull());
    }

    void fixedSizeChildKeepsItsSize()
    {
        // The entry takes the place of the one init() made under the same name. The window is
        // built only when the command runs, so registering it at this point is early enough.
        core::WindowRegistry::registerWindow("FrmSuppInv", core::WindowRegistry::Placement::Child,
                                             [] {
                                                 auto *w = new TestWindow("FrmSuppInv");
                                                 w->setFixedSize(300, 200);
                                                 return w;
                                             });
        testing::ProgramFolder folder;
        testing::MainWindowDriver main;
        QWidget *child = main.trigger({"&Transaction", "Supplier &Invoice"});
        auto *frame = qobject_cast<QMdiSubWindow *>(child->parentWidget());
        QVERIFY(frame);
        // A maximized frame would fill the area and leave a window of fixed size in a corner of
        // it, so such a window gets a frame of ordinary size.
        QVERIFY(!frame->isMaximized());
        QCOMPARE(child->size(), QSize(300, 200));
    }

    void calculatorClosesNothing()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        testing::MainWindowDriver main;
        testing::RecordingStarter starter;
        // Both calculators can be found, yet only galculator is started: the search ends at the
        // first hit. The starter notes the program's path in place of running it.
        testing::FakePath path({"galculator", "xcalc"});
        QPointer<QWidget> inside = main.trigger({"&Master", "&Supplier Details"});
        main.action({"&Help", "&Calculator"})->trigger();
        QCOMPARE(starter.started, QStringList{path.path("galculator")});
        QVERIFY(inside);
        QCOMPARE(responder.boxes().size(), 0);
    }

    void noCalculatorIsSaidPlainly()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        testing::MainWindowDriver main;
        testing::RecordingStarter starter;
        testing::FakePath path({});
        // The answer has to be lined up first, because the box opens and is answered while
        // trigger() is still running.
        responder.expect(platform::MsgAnswer::Ok);
        main.action({"&Help", "&Calculator"})->trigger();
        QVERIFY(starter.started.isEmpty());
        QCOMPARE(responder.boxes().size(), 1);
        QVERIFY(responder.last().text.contains("calculator"));
        QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
    }

    void exitAnsweredNoLeavesEverything()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        testing::EndRecorder ends;
        testing::MainWindowDriver main;
        QPointer<QWidget> inside = main.trigger({"&Master", "&Supplier Details"});
        // This report command leaves other windows open. One that unloads would have closed the
        // supplier window before the question was even asked.
        QPointer<QWidget> outside = main.trigger({"&Report", "Supplier Order Report"});
        responder.expect(platform::MsgAnswer::No);
        main.action({"E&xit"})->trigger();
        QCOMPARE(responder.texts(), QStringList{"Do you want to exit"});
        QCOMPARE(responder.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
        // A window closed by mistake might only be waiting for its deletion and still look alive.
        // Carrying out the pending deletions first makes the checks below mean something.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(inside && inside->isVisible());
        QVERIFY(outside && outside->isVisible());
        QVERIFY(main.window() && main.window()->isVisible());
        QVERIFY(ends.codes.isEmpty());

        // Yes ends the program at once, closing nothing first.
        responder.expect(platform::MsgAnswer::Yes);
        main.action({"E&xit"})->trigger();
        // The end is recorded with its code and the process runs on, which is why the windows can
        // still be looked at after a Yes.
        QCOMPARE(ends.codes, QList<int>{0});
        QVERIFY(inside && inside->isVisible());
        QCOMPARE(responder.unexpected(), 0);
        delete outside.data();
    }

    void closingMainLeavesWindowsOfTheirOwn()
    {
        testing::ProgramFolder folder;
        // Opened without the driver, because this test closes the main window itself and has to
        // see it deleted.
        QPointer<core::frmMain> main = core::frmMain::open();
        QVERIFY(main);
        QPointer<QWidget> outside = core::WindowRegistry::show("FrmSearch");
        // The search window is open already, so the report is opened by a command that does not
        // unload the others. Triggering the action returns no window; the tracker finds it by
        // name.
        main->findChild<QAction *>("MnuSuppOrdReport")->trigger();
        QPointer<QWidget> report = platform::WindowTracker::find("SuppOrdReport");
        QPointer<QWidget> inside = core::WindowRegistry::show("FrmSupplier");
        QVERIFY(outside && report && inside);

        QVERIFY(main->close());
        // Closing only schedules the deletion, so it is carried out here before the pointers are
        // checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.isNull());
        QVERIFY(inside.isNull());
        QVERIFY(outside && outside->isVisible());
        QVERIFY(report && report->isVisible());
        // With the main window gone no child window can open.
        QCOMPARE(core::WindowRegistry::show("FrmSupplier"), nullptr);
        delete outside.data();
        delete report.data();
    }

    void unopenableDatabaseStopsTheProgram()
    {
        testing::ProgramFolder folder(false);
        QVERIFY(folder.replaceWithAccessFile());
        testing::ScriptedResponder responder;
        testing::EndRecorder ends;
        responder.expect(platform::MsgAnswer::Ok);
        // A database that cannot be opened leaves no half-made main window: one message is shown,
        // the program is ended with code 1, where a normal exit gives 0, and the caller gets null.
        QCOMPARE(core::frmMain::open(), nullptr);
        QCOMPARE(ends.codes, QList<int>{1});
        QCOMPARE(responder.boxes().size(), 1);
        QVERIFY(!responder.last().text.isEmpty());
        QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
        QCOMPARE(platform::WindowTracker::find("frmMain"), nullptr);
    }
};

// These tests make widgets and so need a full QApplication, unlike the login tests, which have no
// windows.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
