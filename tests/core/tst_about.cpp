// The About box: its caption and keys, the value lookups behind "System Info...", and
// opening it from the main window as a window of its own.
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "core/WindowRegistry.h"
#include "core/frmAbout.h"
#include "platform/KeyValueSource.h"
#include "platform/WindowTracker.h"
#include "support/MainWindowDriver.h"
#include "support/PlatformDoubles.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using platform::KeyRoot;

namespace {

// The About box asks this key for PATH first; the key below, asked for MSINFO, is only the
// fallback.
const QString kFirstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSecondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// A fixed source, installed while it exists, that counts the values asked of each key.
class TestSource : public platform::FixedKeyValueSource
{
public:
    // setKeyValueSource hands back the source that was installed before. The destructor reinstalls
    // it, so no pointer to this local object is left behind when a test ends.
    TestSource() : m_previous(platform::setKeyValueSource(this)) {}
    ~TestSource() override { platform::setKeyValueSource(m_previous); }
    std::optional<platform::KeyValue> value(KeyRoot root, const QString &keyPath,
                                            const QString &name) const override
    {
        // Noted before the lookup, so a value that is missing counts as asked for too.
        reads << keyPath + "|" + name;
        return FixedKeyValueSource::value(root, keyPath, name);
    }
    // Mutable because value is const in the base class and still has to record its calls.
    mutable QStringList reads;

private:
    const platform::KeyValueSource *m_previous;
};

// Qt carries out deleteLater through a posted event. Delivering those events here makes a QPointer
// to a closed window null at once, without waiting for the event loop.
void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    // The folder is a member of the test class, so it outlasts the tests that run on the program
    // set up in it.
    void initTestCase() { core::initProgram(m_folder.path()); }
    // A failed check returns from its test at once and can leave a window open. This runs after
    // every test, so such a window does not disturb the next one.
    void cleanup()
    {
        platform::WindowTracker::closeAllBut(QString());
        flushDeletes();
    }

    void asItOpens()
    {
        QPointer<core::frmAbout> about = new core::frmAbout;
        QCOMPARE(about->windowTitle(), QStringLiteral("About Vardelon Festrin"));
        QCOMPARE(about->findChild<QLabel *>("lblTitle")->text(),
                 QStringLiteral("Vardelon Catering Managemant system"));
        QVERIFY(about->findChild<QPushButton *>("cmdOK")->isDefault());
        QCOMPARE(about->findChild<QPushButton *>("cmdSysInfo")->text(),
                 QStringLiteral("&System Info..."));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        // The box was neither shown nor closed, so nothing else would delete it.
        delete about.data();
    }

    // Qt gives the main Enter key and the keypad one different codes, so each has a row of its
    // own.
    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closingKeys()
    {
        QFETCH(int, key);
        QPointer<core::frmAbout> about = new core::frmAbout;
        about->show();
        about->activateWindow();
        // Without an active window focusWidget() can be null, and the key click below would have
        // no target.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        flushDeletes();
        // A null pointer proves that the key deleted the box and did not merely hide it.
        QVERIFY(about.isNull());
    }

    void okCloses()
    {
        QPointer<core::frmAbout> about = new core::frmAbout;
        about->show();
        QTest::mouseClick(about->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(about.isNull());
    }

    // The column found is the result GetKeyValue should return, and text is what the caller's
    // string should hold afterwards.
    void getKeyValue_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("text");
        using platform::kNumberValue;
        using platform::kTextValue;
        // The path has 18 characters, so a length of 19 takes in the closing NUL, which must not
        // reach the result.
        QTest::newRow("text with closing NUL")
            << kTextValue << QByteArray("C:\\Info\\msinfo.exe\0", 19) << true
            << "C:\\Info\\msinfo.exe";
        QTest::newRow("text without closing NUL")
            << kTextValue << QByteArray("C:\\Info\\msinfo.exe") << true << "C:\\Info\\msinfo.exe";
        QTest::newRow("only a NUL") << kTextValue << QByteArray(1, '\0') << true << "";
        QTest::newRow("empty") << kTextValue << QByteArray() << true << "";
        // The bytes are read lowest first: 0x2a is 42 and 0x01 counts 256, which makes 298.
        QTest::newRow("number") << kNumberValue << QByteArray("\x2a\x01\0\0", 4) << true
                                << "298";
        // The one row where the call succeeds without writing, so the starting text "given"
        // survives.
        QTest::newRow("other type keeps the caller's text")
            << quint32(3) << QByteArray("\x01\x02", 2) << true << "given";
        // The limit is tested from both sides: 1024 characters come back whole, while 1025 make
        // the call fail and empty the caller's text.
        QTest::newRow("fills the buffer")
            << kTextValue << QByteArray(1024, 'a') << true << QString(1024, 'a');
        QTest::newRow("longer than the buffer") << kTextValue << QByteArray(1025, 'a') << false
                                                << "";
    }
    void getKeyValue()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, found);
        QFETCH(QString, text);
        TestSource source;
        source.setValue(KeyRoot::LocalMachine, kFirstKey, "PATH", {type, data});
        QString value = "given";
        QCOMPARE(core::frmAbout::GetKeyValue(KeyRoot::LocalMachine, kFirstKey, "PATH", value),
                 found);
        QCOMPARE(value, text);
    }

    // Covers two kinds of miss: a key that exists without the value asked for, and a value stored
    // under LocalMachine but asked for under CurrentUser. Both return false and empty the caller's
    // text.
    void getKeyValueMissing()
    {
        TestSource source;
        source.addKey(KeyRoot::LocalMachine, kSecondKey);
        source.setText(KeyRoot::LocalMachine, kFirstKey, "PATH", "x");
        QString value = "given";
        QVERIFY(!core::frmAbout::GetKeyValue(KeyRoot::LocalMachine, kSecondKey, "MSINFO", value));
        QCOMPARE(value, QString());
        // Set again because the failed call above emptied it; otherwise the next check could not
        // tell whether the string was written.
        value = "given";
        QVERIFY(!core::frmAbout::GetKeyValue(KeyRoot::CurrentUser, kFirstKey, "PATH", value));
        QCOMPARE(value, QString());
        // Key paths and value names ignore letter case.
        QVERIFY(core::frmAbout::GetKeyValue(KeyRoot::LocalMachine, kFirstKey.toLower(), "path",
                                            value));
        QCOMPARE(value, QStringLiteral("x"));
    }

    void systemInfo_data()
    {
        // first, second: the values present ("" for none); file: a file made in the
        // second value's folder; started: the program started ("" for the message).
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("started");
        // The fallback is complete here as well, folder and file, so this row shows that the first
        // value wins and not that the second was unusable.
        QTest::newRow("first value, second never read")
            << "/opt/info/sysinfo" << "FOLDER" << "MSINFO32.EXE" << true << "/opt/info/sysinfo";
        // A folder alone is not enough. In this row and the next MSINFO32.EXE is not in it, so
        // nothing is started and the message is due.
        QTest::newRow("only second, no MSINFO32.EXE") << "" << "FOLDER" << "" << true << "";
        QTest::newRow("only second, another file") << "" << "FOLDER" << "other.exe" << true << "";
        QTest::newRow("only second, with MSINFO32.EXE")
            << "" << "FOLDER" << "MSINFO32.EXE" << true << "FOLDER/MSINFO32.EXE";
        QTest::newRow("neither") << "" << "" << "" << true << "";
        QTest::newRow("program fails to start")
            << "/opt/info/sysinfo" << "" << "" << false << "";
    }
    void systemInfo()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, file);
        QFETCH(bool, starts);
        QFETCH(QString, started);
        QTemporaryDir folder;
        TestSource source;
        if (!first.isEmpty())
            source.setText(KeyRoot::LocalMachine, kFirstKey, "PATH", first);
        // The text in second only decides whether the value exists; what is stored is the
        // temporary folder's path, known only at run time. FOLDER in the expected program is
        // replaced by the same path below.
        if (!second.isEmpty())
            source.setText(KeyRoot::LocalMachine, kSecondKey, "MSINFO", folder.path());
        if (!file.isEmpty()) {
            QFile made(QDir(folder.path()).filePath(file));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        started.replace("FOLDER", folder.path());
        testing::RecordingStarter starter(starts);
        testing::ScriptedResponder responder;
        // An empty started covers both a program that was not found and one that failed to start,
        // since both end in the same message.
        const bool message = started.isEmpty();
        if (message)
            responder.expect(platform::MsgAnswer::Ok);
        QPointer<core::frmAbout> about = new core::frmAbout;
        about->show();
        QTest::mouseClick(about->findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
        // The failing row is left out, because its started is empty to call for the message and
        // says nothing about the attempt made.
        if (starts)
            QCOMPARE(starter.started, started.isEmpty() ? QStringList() : QStringList{started});
        QCOMPARE(responder.texts(), message ? QStringList{kUnavailable} : QStringList());
        if (message) {
            QCOMPARE(responder.last().buttons, platform::MsgButtons::Ok);
            QCOMPARE(responder.last().title, QStringLiteral("Vardelon Festrin"));
        }
        // Comparing the whole list proves that the second key was not asked, even when the program
        // named by the first one failed to start.
        if (!first.isEmpty())
            QCOMPARE(source.reads, QStringList{kFirstKey + "|PATH"});
        // Pending deletes are delivered first, so a box that had closed itself would be gone by
        // the next check.
        flushDeletes();
        QVERIFY(about && about->isVisible());
        QCOMPARE(responder.unexpected(), 0);
    }

    void systemSourceNamesTheProgramOnThePath_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("started");
        QTest::newRow("hardinfo") << QStringList{"hardinfo"} << "hardinfo";
        QTest::newRow("kinfocenter") << QStringList{"kinfocenter", "unrelated"} << "kinfocenter";
        QTest::newRow("none") << QStringList{"unrelated"} << "";
    }
    // No TestSource is installed here, so the lookups go to the source in place by default, which
    // finds its answer among the programs on the fake path.
    void systemSourceNamesTheProgramOnThePath()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, started);
        testing::FakePath path(programs);
        testing::RecordingStarter starter;
        testing::ScriptedResponder responder;
        if (started.isEmpty())
            responder.expect(platform::MsgAnswer::Ok);
        QString value;
        QCOMPARE(core::frmAbout::GetKeyValue(KeyRoot::LocalMachine, kFirstKey, "PATH", value),
                 !started.isEmpty());
        QCOMPARE(value, started.isEmpty() ? QString() : path.path(started));
        // This source has nothing under the second key, so a miss on the first leads straight to
        // the message.
        QVERIFY(!core::frmAbout::GetKeyValue(KeyRoot::LocalMachine, kSecondKey, "MSINFO", value));
        // This box lives on the stack and must not be closed here, since closing deletes it, as
        // the tests above show. StartSysInfo is therefore called directly, without showing the
        // box.
        core::frmAbout about;
        about.StartSysInfo();
        QCOMPARE(starter.started,
                 started.isEmpty() ? QStringList() : QStringList{path.path(started)});
        QCOMPARE(responder.texts(), started.isEmpty() ? QStringList{kUnavailable} : QStringList());
        QCOMPARE(responder.unexpected(), 0);
    }

    void aboutOutlivesTheMainWindow()
    {
        // Emptied so that this test's own frmAbout entry is the one used, and emptied again at the
        // end so that the entry does not reach later tests.
        core::WindowRegistry::clear();
        core::WindowRegistry::registerWindow("frmAbout", core::WindowRegistry::Placement::TopLevel,
                                             [] { return new core::frmAbout; });
        testing::ProgramFolder folder;
        auto *driver = new testing::MainWindowDriver;
        QPointer<QWidget> about = driver->trigger({"&Help", "&AboutUs"});
        QVERIFY(qobject_cast<core::frmAbout *>(about));
        // Qt deletes child widgets along with their parent. Having no parent is what lets the box
        // stay open after the main window is gone.
        QVERIFY(about->isWindow() && about->parentWidget() == nullptr);
        QPointer<core::frmMain> main = driver->window();
        QVERIFY(main->close());
        flushDeletes();
        // Confirms that the main window was really deleted; had it only been hidden, the next
        // check would prove little.
        QVERIFY(main.isNull());
        QVERIFY(about && about->isVisible());
        about->close();
        flushDeletes();
        QVERIFY(about.isNull());
        delete driver;
        core::WindowRegistry::clear();
    }

private:
    QTemporaryDir m_folder;
};

// Supplies a main function with the application object that widgets need and runs the private
// slots. The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
