// The command-line tool that makes logins: hashes, never the password itself.
#include "core/storage/Database.h"
#include "core/storage/Password.h"
#include "support/RawSql.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Runs the program that LOGIN_TOOL names to its end and returns its exit code, or -1 when it
// cannot be started, which no test can mistake for the 0 of success. The input is all the tool
// gets to read, so a test adds the line end of the password itself.
int runTool(const QStringList &args, const QByteArray &input, QString *errors = nullptr)
{
    QProcess tool;
    tool.start(qEnvironmentVariable("LOGIN_TOOL"), args);
    if (!tool.waitForStarted())
        return -1;
    tool.write(input);
    // Once the bytes are written the tool sees the end of its input; with the channel left open, a
    // tool that reads to the end would wait for more.
    tool.closeWriteChannel();
    // No event loop runs here, so this wait also passes the queued input on and collects the
    // output.
    tool.waitForFinished(30000);
    if (errors)
        *errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitCode();
}
} // namespace

// The tool is judged from outside, by its exit code, its error text and the file it leaves; what
// it stored is then read back through core::Db and core::verifyPassword. Each test that starts it
// works in a temporary folder of its own, so no login carries over.
class TestLoginTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so a run without the variable does
        // not show up as failures.
        if (qEnvironmentVariable("LOGIN_TOOL").isEmpty())
            QSKIP("LOGIN_TOOL is not set (run through ctest)");
    }

    void addsAndChangesLogins()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        // The name is stored without its outer blanks but with its letter case. The password loses
        // both before it is hashed, so "  Secret Word " is later matched by "secret word".
        QCOMPARE(runTool({" Ulvessa ", "--database", path}, "  Secret Word \n"), 0);
        QVERIFY(QFile::exists(path)); // made with the schema

        core::Db db(path, core::Db::OpenMode::ExistingOnly);
        {
            // The block ends this query before the tool runs again: an SQLite statement still open
            // on its rows can hold a read lock that gets in the way of another process's write.
            core::Query q(db, "SELECT name, password FROM loginmaster");
            QVERIFY(q.next());
            QCOMPARE(q.text("name"), QStringLiteral("Ulvessa"));
            const QString stored = q.text("password");
            QVERIFY(!stored.contains("Secret", Qt::CaseInsensitive));
            QVERIFY(stored.startsWith("$argon2id$"));
            QVERIFY(core::verifyPassword("secret word", stored));
            QVERIFY(core::verifyPassword("  SECRET WORD ", stored));
            QVERIFY(!core::verifyPassword("secret", stored));
            QVERIFY(!q.next());
        }
        // The same name (letter case ignored) changes the password and adds no row.
        QCOMPARE(runTool({"ULVESSA", "--database", path}, "other\n"), 0);
        // With one row, max(password) is simply that row's hash, so a single query gives both the
        // count and the new password.
        core::Query q(db, "SELECT count(*) AS n, max(password) AS p FROM loginmaster");
        QVERIFY(q.next());
        QCOMPARE(q.text("n"), QStringLiteral("1"));
        QVERIFY(core::verifyPassword("Other", q.text("p")));
    }

    void refusesWhatItCannotUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some notes\n");
        text.close();
        QString errors;
        QVERIFY(runTool({"anna", "--database", path}, "pw\n", &errors) != 0);
        QVERIFY2(errors.contains("not an SQLite 3 database"), qPrintable(errors));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("just some notes\n"));

        QVERIFY(runTool({"--database", dir.filePath("new.mdb")}, "pw\n") != 0); // no name
        // Outer blanks do not count, so three of them amount to no password.
        QVERIFY(runTool({"anna", "--database", dir.filePath("new.mdb")}, "   \n") != 0);
    }

    // A password is taken as UTF-8 text of at most 1,024 bytes; anything else is refused
    // before the file is touched, so that two different byte strings never become one
    // password and a huge input is not hashed.
    void passwordsItTakes_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("said"); // empty: taken
        // The byte 0xff occurs nowhere in valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("pass\xffword") << "not valid UTF-8";
        QTest::newRow("a lone continuation byte") << QByteArray("\x80") << "not valid UTF-8";
        QTest::newRow("1,025 bytes") << QByteArray(1025, 'a') << "longer than 1024 bytes";
        // With the line feed added by the test the line ends in CR LF. The 1,025th byte is then
        // part of the line end and does not count against the limit.
        QTest::newRow("1,024 bytes and a carriage return")
            << QByteArray(1024, 'b') + "\r" << "";
        // 512 letters of two bytes each make exactly 1,024 bytes, the most that is taken.
        QTest::newRow("1,024 bytes of two-byte letters")
            << QString(512, QChar(0xe4)).toUtf8() << "";
        QTest::newRow("20 MB") << QByteArray(20 << 20, 'c') << "longer than 1024 bytes";
    }
    void passwordsItTakes()
    {
        QFETCH(QByteArray, password);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        QString errors;
        const int code = runTool({"anna", "--database", path}, password + "\n", &errors);
        if (!said.isEmpty()) {
            QVERIFY(code != 0);
            QVERIFY2(errors.contains(said) && errors.contains("nothing was changed"),
                     qPrintable(errors));
            // The same command makes the database when the password is good, so a missing file
            // shows that the refusal came first.
            QVERIFY(!QFile::exists(path));
            return;
        }
        QCOMPARE(code, 0);
        core::Db db(path, core::Db::OpenMode::ExistingOnly);
        core::Query q(db, "SELECT password FROM loginmaster");
        QVERIFY(q.next());
        QVERIFY(core::verifyPassword(QString::fromUtf8(password).remove('\r'), q.text(0)));
    }

    // Another program's file put in place of db1.mdb after a crash left a journal: the
    // tool refuses it and leaves the file and the journal as they are.
    void refusesAForeignFileBesideAJournal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("db1.mdb");
        testing::crashWhileCreating(path);
        // The fake file keeps its 3,000 bytes: four zero bytes, then the 15 characters of the Jet
        // signature from offset 4, and the rest filler.
        QByteArray jet(3000, 'j');
        jet.replace(0, 4, QByteArray(4, '\0'));
        jet.replace(4, 15, "Standard Jet DB");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(jet);
        file.close();
        QFile journal(path + "-journal");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        // SQLite plays a leftover journal back into the database file when it next reads it, and
        // then removes the journal. Comparing the bytes of both files shows that this did not
        // happen to the foreign file.
        const QByteArray journalBytes = journal.readAll();
        journal.close();
        QString errors;
        QVERIFY(runTool({"anna", "--database", path}, "pw\n", &errors) != 0);
        QVERIFY2(errors.contains("Microsoft Access (Jet)"), qPrintable(errors));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), jet);
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QCOMPARE(journal.readAll(), journalBytes);
    }

    // Ctrl+C at the hidden password prompt of a terminal gives the terminal its echo back.
    void interruptAtThePromptRestoresTheTerminal()
    {
        QTemporaryDir dir;
        // Both texts are made before the fork, so that the child has only system calls left to do
        // before execl.
        const QByteArray tool = qEnvironmentVariable("LOGIN_TOOL").toLocal8Bit();
        const QByteArray path = dir.filePath("db1.mdb").toLocal8Bit();
        int master = -1, terminal = -1;
        QCOMPARE(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Only the leader of a new session can take the terminal as its controlling one, so
            // setsid comes before TIOCSCTTY. Without a controlling terminal, Ctrl+C would send the
            // tool no signal.
            setsid();
            ioctl(terminal, TIOCSCTTY, 0);
            dup2(terminal, 0);
            dup2(terminal, 1);
            dup2(terminal, 2);
            execl(tool.constData(), tool.constData(), "Ulvessa", "--database", path.constData(),
                  static_cast<char *>(nullptr));
            // Reached only when execl fails; _exit leaves without running the exit handlers copied
            // from the test process.
            _exit(127);
        }
        // Wait for the prompt (the echo is off by then), then type Ctrl+C.
        QByteArray shown;
        // The prompt may come in pieces, so they are gathered until it is whole. Twenty seconds of
        // silence or a closed terminal ends the loop, and the check after it then fails.
        while (!shown.contains("Password: ")) {
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 20000) <= 0)
                break;
            char buffer[256];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            shown.append(buffer, n);
        }
        QVERIFY2(shown.contains("Password: "), shown.constData());
        termios during{};
        QCOMPARE(tcgetattr(terminal, &during), 0);
        QVERIFY(!(during.c_lflag & ECHO));
        QCOMPARE(write(master, "\x03", 1), ssize_t(1));
        int status = 0;
        // The settings are read only after the tool has ended, since it restores the echo on its
        // way out. They belong to the terminal, which the test holds open, and so outlive the
        // tool.
        QCOMPARE(waitpid(child, &status, 0), child);
        // The tool must die of the signal itself, not leave with an exit code, so that a calling
        // shell can tell it was interrupted.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
        termios after{};
        QCOMPARE(tcgetattr(terminal, &after), 0);
        QVERIFY(after.c_lflag & ECHO);
        close(master);
        close(terminal);
        QVERIFY(!QFile::exists(dir.filePath("db1.mdb")));
    }

    void plainPasswordNeverMatchesAsHash()
    {
        // A stored text that is no hash matches nothing, not even the same text typed as the
        // password.
        QVERIFY(!core::verifyPassword("secret", "secret"));
        QVERIFY(!core::verifyPassword("", ""));
    }
};

QTEST_GUILESS_MAIN(TestLoginTool)
#include "tst_logintool.moc"
