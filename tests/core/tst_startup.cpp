// Start-up: the splash count and its early click, the login window and its lookup.
#include "core/FrmLogin.h"
#include "core/Module1.h"
#include "core/frmSplash.h"
#include "platform/WindowTracker.h"
#include "support/PlatformDoubles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Counts by object name rather than finding one window, so a test can tell a single login window
// from two opened by mistake.
int openCount(const QString &name)
{
    int n = 0;
    for (QWidget *w : platform::WindowTracker::openWindows())
        if (w->objectName() == name)
            ++n;
    return n;
}

// An object given to deleteLater() lives until its DeferredDelete event is delivered. The null
// receiver delivers those events for all objects at once, without running the event loop, so a
// QPointer can be checked on the next line and no timer ticks in between.
void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Closing comes first, because a window may only queue its own deletion when it closes. The flush
// then carries that out before the next test starts.
void closeEverything()
{
    platform::WindowTracker::closeAllBut(QString());
    flushDeletes();
}

// Ends the whole run when the control is missing, so callers use the result without a null check.
// The search goes through nested children too, and a control of another class than T counts as
// missing.
template <typename T> T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

// Drives the splash and login windows as a user would and reads the results from their controls,
// the window tracker and the scripted message boxes. Windows are held by QPointer, which turns
// null when the window is destroyed, so a test can ask whether one has gone without touching freed
// memory. The tracker is shared by the whole process, so each test relies on cleanup() having
// emptied it.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test and each data row, even when a failed check has returned
    // early. A test's local objects, its ProgramFolder among them, are already destroyed by then.
    void cleanup() { closeEverything(); }

    void splashCountsToTheLogin()
    {
        testing::ProgramFolder folder;
        QPointer<core::frmSplash> splash = new core::frmSplash;
        splash->show();
        auto *bar = child<QProgressBar>(splash, "ProgressBar1");
        auto *label = child<QLabel>(splash, "Label1");
        QCOMPARE(bar->value(), 0);
        QCOMPARE(label->text(), QString());
        // The ticks are called by hand. No event loop runs in this test, so the splash's own timer
        // cannot add one and the counts are exact.
        splash->Timer1_Timer();
        QCOMPARE(label->text(), QStringLiteral("1%"));
        // One tick is already done; i from 2 to 99 adds 98 more, which makes 99. The login window
        // must still be absent there and come with the hundredth tick.
        for (int i = 2; i < 100; ++i)
            splash->Timer1_Timer();
        QCOMPARE(bar->value(), 99);
        QCOMPARE(label->text(), QStringLiteral("99%"));
        QCOMPARE(openCount("FrmLogin"), 0);
        splash->Timer1_Timer();
        QCOMPARE(label->text(), QStringLiteral("100%"));
        QCOMPARE(openCount("FrmLogin"), 1);
        flushDeletes();
        QVERIFY(splash.isNull());
    }

    void splashTimerRunsByItself()
    {
        testing::ProgramFolder folder;
        QPointer<core::frmSplash> splash = new core::frmSplash;
        splash->show();
        // Runs the event loop, so here the real timer does the counting. The wait ends as soon as
        // the splash is destroyed; ten seconds is only the limit.
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
        QCOMPARE(openCount("FrmLogin"), 1);
    }

    void clickOnFrameOpensLoginAtOnce()
    {
        testing::ProgramFolder folder;
        QPointer<core::frmSplash> splash = new core::frmSplash;
        splash->show();
        // Ten ticks give the bar a value that is neither its start nor its end, so finding 10
        // after the click shows that the click opens the login window without moving the count.
        for (int i = 0; i < 10; ++i)
            splash->Timer1_Timer();
        QPointer<QProgressBar> bar = child<QProgressBar>(splash, "ProgressBar1");
        auto *frame = child<QFrame>(splash, "Frame1");
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(100, 200));
        QCOMPARE(openCount("FrmLogin"), 1);
        // Read before flushDeletes(), since the bar is a child of the splash and is destroyed with
        // it.
        QCOMPARE(bar->value(), 10);
        flushDeletes();
        QVERIFY(splash.isNull());
        // The count never reaches 100 afterwards: no second login window comes.
        QTest::qWait(1000);
        QCOMPARE(openCount("FrmLogin"), 1);
    }

    // Qt passes a mouse event that a widget ignores on to its parent, so a click on a part could
    // end up counting as a click on what lies beneath it. Each row names one part that must not
    // open the login window.
    void clickOnFramePartsDoesNothing_data()
    {
        QTest::addColumn<QString>("part");
        for (const char *part : {"imgLogo", "lblCompanyProduct", "lblProductName", "Label2",
                                 "ProgressBar1", "Label1"})
            QTest::newRow(part) << QString(part);
    }
    void clickOnFramePartsDoesNothing()
    {
        QFETCH(QString, part);
        testing::ProgramFolder folder;
        QPointer<core::frmSplash> splash = new core::frmSplash;
        splash->show();
        // Looked up as a plain QWidget because the parts are of different classes. A missing one
        // fails its own row here, whereas child() would end the run.
        auto *widget = splash->findChild<QWidget *>(part);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCOMPARE(openCount("FrmLogin"), 0);
        QVERIFY(splash && splash->isVisible());
        // Reached only when the checks above pass; after a failure the splash is left to
        // cleanup().
        delete splash.data();
    }

    void loginWindowAsItOpens()
    {
        testing::ProgramFolder folder;
        QPointer<core::FrmLogin> login = core::FrmLogin::open();
        QVERIFY(login);
        QCOMPARE(login->windowTitle(), QStringLiteral("Login"));
        QCOMPARE(child<QLineEdit>(login, "txtname")->text(), QStringLiteral("Ulvessa"));
        QCOMPARE(child<QLineEdit>(login, "txtpass")->echoMode(), QLineEdit::Password);
        // Neither button is the default one, which goes with enterAndEscapePressNeitherButton()
        // below.
        QVERIFY(!child<QPushButton>(login, "Command1")->isDefault());
        QVERIFY(!child<QPushButton>(login, "Command2")->isDefault());
        // Qt destroys children with their parent, so a login window owned by the splash would
        // vanish along with it.
        QVERIFY(login->parentWidget() == nullptr);
    }

    void loginLookup_data()
    {
        // stored: name, password pairs; typed name and password; whether they log in.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("logsIn");
        const QStringList one = {"Ulvessa", "secret"};
        QTest::newRow("exact") << one << "Ulvessa" << "secret" << true;
        QTest::newRow("password in capitals") << one << "Ulvessa" << "SECRET" << true;
        QTest::newRow("stored in capitals") << QStringList{"Ulvessa", "SeCret"} << "Ulvessa"
                                            << "secret" << true;
        QTest::newRow("name in other case") << one << "ULVESSA" << "secret" << true;
        QTest::newRow("blanks around the name") << one << "  Ulvessa " << "secret" << true;
        QTest::newRow("blanks around the password") << one << "Ulvessa" << "  Secret  " << true;
        QTest::newRow("blank inside the password") << one << "Ulvessa" << "sec ret" << false;
        // Only blanks are cut from the ends. A tab stays part of the name, which then matches no
        // row.
        QTest::newRow("tab before the name") << one << "\tUlvessa" << "secret" << false;
        QTest::newRow("wrong password") << one << "Ulvessa" << "secrets" << false;
        QTest::newRow("unknown name") << one << "Marten" << "secret" << false;
        QTest::newRow("empty name and password, no such row") << one << "" << "" << false;
        // An empty name gets no special treatment: it logs in when a stored row has an empty name
        // and password, and is refused otherwise.
        QTest::newRow("empty name and password, empty row")
            << QStringList{"Ulvessa", "secret", "", ""} << "" << "" << true;
        QTest::newRow("empty row matches no other name")
            << QStringList{"", ""} << "Ulvessa" << "" << false;
        // Two rows share a name, so the lookup may not stop at the first row whose name fits;
        // either password has to log in.
        const QStringList twins = {"Ulvessa", "first", "Ulvessa", "second"};
        QTest::newRow("one name, first password") << twins << "Ulvessa" << "first" << true;
        QTest::newRow("one name, second password") << twins << "Ulvessa" << "second" << true;
        QTest::newRow("one name, neither password") << twins << "Ulvessa" << "third" << false;
    }
    void loginLookup()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, logsIn);
        testing::ProgramFolder folder(false);
        // Takes the list two entries at a time: twins, with four entries, gives pairs at 0 and 2.
        for (int i = 0; i + 1 < stored.size(); i += 2)
            folder.addLogin(stored[i], stored[i + 1]);
        testing::ScriptedResponder responder;
        QPointer<core::FrmLogin> login = core::FrmLogin::open();
        QVERIFY(login);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check further down needs this wait.
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        // A connection left over from an earlier row would make the later hasConn() check
        // meaningless.
        QVERIFY(!core::hasConn());
        auto *txtname = child<QLineEdit>(login, "txtname");
        auto *txtpass = child<QLineEdit>(login, "txtpass");
        txtname->setText(name);
        txtpass->setText(password);
        // Focus starts in the password box, so finding it in the name box after a refusal proves
        // that the refusal moved it.
        txtpass->setFocus();
        // The answer is queued before the click, because the box opens and is answered while
        // mouseClick() is still running.
        if (!logsIn)
            responder.expect(platform::MsgAnswer::Ok);
        QTest::mouseClick(child<QPushButton>(login, "Command1"), Qt::LeftButton);
        flushDeletes();
        QCOMPARE(responder.unexpected(), 0);
        if (logsIn) {
            QVERIFY(responder.boxes().isEmpty());
            QVERIFY(login.isNull());
            QWidget *main = platform::WindowTracker::find("frmMain");
            QVERIFY(main && main->isVisible());
            QVERIFY(core::hasConn());
        } else {
            // An unknown name and a wrong password give the same text, so the message does not
            // tell which one was wrong.
            QCOMPARE(responder.texts(), QStringList{"invalid user"});
            QCOMPARE(responder.last().buttons, platform::MsgButtons::Ok);
            QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
            QVERIFY(login && login->isVisible());
            QCOMPARE(txtname->text(), QString());
            QCOMPARE(txtpass->text(), QString());
            QCOMPARE(QApplication::focusWidget(), txtname);
            QCOMPARE(platform::WindowTracker::find("frmMain"), nullptr);
        }
    }

    void enterAndEscapePressNeitherButton()
    {
        testing::ProgramFolder folder(false);
        // This login fits the name the window opens with, and the matching password is typed
        // below. A key that pressed Command1 would therefore log in and open frmMain, and one that
        // pressed Command2 would raise a box.
        folder.addLogin("Ulvessa", "secret");
        testing::ScriptedResponder responder;
        QPointer<core::FrmLogin> login = core::FrmLogin::open();
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        auto *txtpass = child<QLineEdit>(login, "txtpass");
        txtpass->setFocus();
        QTest::keyClicks(txtpass, "secret");
        QTest::keyClick(txtpass, Qt::Key_Return);
        QTest::keyClick(txtpass, Qt::Key_Enter);
        QTest::keyClick(txtpass, Qt::Key_Escape);
        QTest::keyClick(child<QLineEdit>(login, "txtname"), Qt::Key_Return);
        flushDeletes();
        QVERIFY(responder.boxes().isEmpty());
        QVERIFY(login && login->isVisible());
        QCOMPARE(platform::WindowTracker::find("frmMain"), nullptr);
        QCOMPARE(txtpass->text(), QStringLiteral("secret"));
    }

    void exitAsks()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        // Records the exit code while the process keeps running, which is why the window can still
        // be checked after the answer Yes.
        testing::EndRecorder ends;
        QPointer<core::FrmLogin> login = core::FrmLogin::open();
        auto *txtname = child<QLineEdit>(login, "txtname");
        txtname->setText("Someone");
        responder.expect(platform::MsgAnswer::No);
        QTest::mouseClick(child<QPushButton>(login, "Command2"), Qt::LeftButton);
        QCOMPARE(responder.texts(), QStringList{"Do you want to exit"});
        QCOMPARE(responder.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
        QVERIFY(ends.codes.isEmpty());
        QVERIFY(login && login->isVisible());
        QCOMPARE(txtname->text(), QStringLiteral("Someone"));
        responder.expect(platform::MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>(login, "Command2"), Qt::LeftButton);
        QCOMPARE(ends.codes, QList<int>{0});
        QVERIFY(login && login->isVisible());
        QCOMPARE(responder.unexpected(), 0);
    }

    void loginCreatesAMissingDatabase()
    {
        testing::ProgramFolder folder(false);
        // The removal must succeed, so that a file with content afterwards can only have been made
        // by open().
        QVERIFY(QFile::remove(folder.databasePath()));
        testing::ScriptedResponder responder;
        QPointer<core::FrmLogin> login = core::FrmLogin::open();
        QVERIFY(login);
        QVERIFY(QFileInfo(folder.databasePath()).size() > 0);
        // The new file holds the logins table: an unknown user is simply refused.
        responder.expect(platform::MsgAnswer::Ok);
        QTest::mouseClick(child<QPushButton>(login, "Command1"), Qt::LeftButton);
        QCOMPARE(responder.texts(), QStringList{"invalid user"});
    }

    void refusedDatabaseStopsTheProgram()
    {
        testing::ProgramFolder folder(false);
        QVERIFY(folder.replaceWithAccessFile());
        testing::ScriptedResponder responder;
        testing::EndRecorder ends;
        // Queued before open(), since the box is raised inside that call, before any window is
        // returned.
        responder.expect(platform::MsgAnswer::Ok);
        QCOMPARE(core::FrmLogin::open(), nullptr);
        QCOMPARE(responder.boxes().size(), 1);
        QVERIFY(responder.last().text.contains("Jet", Qt::CaseInsensitive));
        // Code 1 sets this failed start apart from the 0 of a confirmed exit.
        QCOMPARE(ends.codes, QList<int>{1});
        flushDeletes();
        QCOMPARE(openCount("FrmLogin"), 0);
        QCOMPARE(responder.unexpected(), 0);
    }
};

// Creates the QApplication that widgets need before the first test runs.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
