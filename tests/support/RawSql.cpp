#include "support/RawSql.h"

#include <QtTest>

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
    const QString text = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(text));
}

void crashWhileCreating(const QString &path)
{
    const QByteArray file = path.toUtf8();
    const pid_t child = fork();
    if (child == 0) {
        sqlite3 *db = nullptr;
        sqlite3_open(file.constData(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                     "CREATE TABLE Customer (CustomerId INTEGER, Name TEXT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 400) INSERT INTO Customer SELECT i, randomblob(600) FROM n;",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(QFileInfo(path + QStringLiteral("-journal")).size() > 0);
}

} // namespace testing
