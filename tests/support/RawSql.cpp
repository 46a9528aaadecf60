/*
 * Works on a database file from beneath the program, through SQLite's C interface or by writing
 * bytes at places the file format fixes. damage() picks the way and leans on the helpers above it.
 * The QtTest macros in sqlExec() and overwrite() mark the test as failed but return only from the
 * function they stand in, so a caller goes on after a helper has failed.
 */
#include "support/RawSql.h"

#include <QtTest>

#include <QFile>
#include <QPair>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

void sqlExec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *error = nullptr;
    const int rc = opened == SQLITE_OK ? sqlite3_exec(db, sql, nullptr, nullptr, &error) : opened;
    // The message is copied before the calls below free its source. When the open failed,
    // sqlite3_exec() never ran and the text comes from the handle.
    const QString text = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
}

namespace {
// The number of a table's first page of rows and the file's page size.
QPair<int, int> rootPageOf(const QString &path, const char *table)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                       "sqlite_master WHERE type = 'table' AND name = ?",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
    // Stays {0, 0} when the query gives no row, which damage() takes as a failure.
    QPair<int, int> found{0, 0};
    if (sqlite3_step(statement) == SQLITE_ROW)
        found = {sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1)};
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found;
}

// Overwrites bytes of the file where they lie.
void overwrite(const QString &path, qint64 at, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly alone would make QFile empty the file first; ReadWrite keeps the bytes around the
    // overwritten ones.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

void damage(const QString &path, Damage how, const char *table)
{
    switch (how) {
    case Damage::CutToNothing:
        QVERIFY(QFile::resize(path, 0));
        return;
    case Damage::TablePage: {
        const auto [root, pageSize] = rootPageOf(path, table);
        // Page 1 holds the file header and the schema, so a table's own root is above 1. Pages
        // count from 1: root 3 with pages of 4096 bytes starts at 2 * 4096 = 8192.
        QVERIFY(root > 1 && pageSize > 0);
        // A page kind that does not exist, and a new change counter, so that a connection
        // already open reads the page again instead of keeping its copy.
        overwrite(path, qint64(root - 1) * pageSize, QByteArray(1, '\x07'));
        // SQLite keeps this counter in four bytes at offset 24 of the file header.
        overwrite(path, 24, QByteArray("\x7f\x01\x02\x03", 4));
        return;
    }
    case Damage::Schema: {
        // SQLite refuses an UPDATE of sqlite_master unless writable_schema is on. Thirty
        // characters of "CREATE TABLE Customer (CustomerId INTEGER, ..." leave "CREATE TABLE
        // Customer (Custome", which no longer parses. The table name is joined in as it is, so it
        // must hold no quote.
        const QByteArray sql = QByteArray("PRAGMA writable_schema = ON; UPDATE sqlite_master SET "
                                          "sql = substr(sql, 1, 30) WHERE name = '") +
                               table + "';";
        sqlExec(path, sql.constData());
        return;
    }
    case Damage::Header:
        // The SQLite file header is 100 bytes long and starts with the mark that tells a database
        // from other files.
        overwrite(path, 0, QByteArray(100, 'x'));
        return;
    }
}

void crashWhileCreating(const QString &path)
{
    const QByteArray file = path.toUtf8();
    const pid_t child = fork();
    if (child == 0) {
        sqlite3 *db = nullptr;
        sqlite3_open(file.constData(), &db);
        // 400 rows of 600 random bytes, some 240,000 bytes, do not fit in a cache of two pages, so
        // SQLite must write pages to the file before any commit, and the journal ahead of them.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                     "CREATE TABLE Customer (CustomerId INTEGER, Name TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 400) INSERT INTO Customer SELECT i, randomblob(600) FROM n;",
                     nullptr, nullptr, nullptr);
        // Ends the child with the transaction open and the connection not closed, so nothing rolls
        // back or removes the journal. _exit() also skips the exit handlers copied from the test
        // process.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An empty or absent journal would mean that no interrupted write was left to recover from.
    QVERIFY(QFileInfo(path + QStringLiteral("-journal")).size() > 0);
}

} // namespace testing
