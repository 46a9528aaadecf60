#include "support/RawSql.h"

#include <QtTest>

#include <sqlite3.h>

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

} // namespace testing
