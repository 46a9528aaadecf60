/*
 * Keeps one connection for the whole process and answers small questions through it: the highest
 * key, one field of a row, whether a row exists. OpenConnection has to succeed first, since the
 * lookups reach the database through Conn, which throws otherwise. Table and column names go into
 * the SQL through quotedName, while compared values are bound as parameters.
 */
#include "core/storage/Lookups.h"

#include "core/storage/Program.h"
#include "core/storage/Text.h"

#include <cmath>
#include <limits>
#include <memory>

namespace core {

namespace {
std::unique_ptr<Db> g_conn;

// A value compared "as a number" binds as one; "05" then finds 5.
QVariant comparedValue(const QString &value, const QString &dataType)
{
    if (dataType == QLatin1String("N"))
        return boundNumber(value);
    return QVariant(value);
}

QString comparedColumn(const QString &column, const QString &dataType)
{
    if (dataType == QLatin1String("N"))
        return quotedName(column);
    // The cast makes the match one of exact text: a stored 5 is found by "5" but not by "05". An
    // ordinary index on the column can't serve this comparison.
    return QStringLiteral("CAST(%1 AS TEXT)").arg(quotedName(column));
}
} // namespace

QVariant boundNumber(const QString &text)
{
    const double number = leadingNumber(text);
    // Below 9.0e15 a double still holds each whole number exactly, so the cast loses nothing; 7.5
    // or anything larger stays a double.
    if (std::floor(number) == number && std::fabs(number) < 9.0e15)
        return QVariant(qint64(number));
    return QVariant(number);
}

Db &Conn()
{
    if (!g_conn)
        throw DbError("The database connection is not open.");
    return *g_conn;
}

bool hasConn() { return bool(g_conn); }

void OpenConnection()
{
    // The new connection is built before the old one is replaced, so a throw here leaves g_conn as
    // it was. On success, references taken earlier from Conn() dangle.
    g_conn = std::make_unique<Db>(databasePath(), Db::OpenMode::ExistingOnly);
}

void CloseConnection() { g_conn.reset(); }

MaxNo GetMaxNo(const QString &table, const QString &column)
{
    const QString sql = QStringLiteral("select max(%1) as MaxNo from %2")
                            .arg(quotedName(column), quotedName(table));
    Query query(Conn(), sql);
    MaxNo result;
    // max() over an empty table still yields one row, holding NULL; value then stays 0 and
    // numbering starts at 1.
    if (!query.next() || query.isNull(QStringLiteral("MaxNo")))
        return result;
    const double largest = std::round(leadingNumber(query.text(QStringLiteral("MaxNo"))));
    // Tested while still a double, before narrowing to int: 32768 sets tooLarge and leaves value
    // at 0.
    if (largest > std::numeric_limits<qint16>::max() ||
        largest < std::numeric_limits<qint16>::min()) {
        result.tooLarge = true;
        return result;
    }
    result.value = int(largest);
    return result;
}

int nextRecordNumber(const QString &table, const QString &column)
{
    const MaxNo largest = GetMaxNo(table, column);
    return largest.tooLarge ? 0 : largest.value + 1;
}

QString noFurtherNumberMessage()
{
    return QStringLiteral("No further record number can be given: the largest number in use "
                          "is too high.");
}

QString numberTakenMessage(const QString &taken, int proposed)
{
    return QStringLiteral("The number %1 was taken meanwhile by another copy of the program, so "
                          "nothing was saved. The next free number, %2, is now in its place: "
                          "press Save again to store the record under it.")
        .arg(trimBlanks(taken))
        .arg(proposed);
}

QString GetFieldValue(const QString &table, const QString &keyColumn, const QString &resultColumn,
                      const QString &keyValue, const QString &dataType)
{
    // The rowid order settles which row answers when several share the key.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                            .arg(quotedName(resultColumn), quotedName(table),
                                 comparedColumn(keyColumn, dataType));
    Query query(Conn(), sql, {comparedValue(keyValue, dataType)});
    if (!query.next())
        return QString();
    return query.text(0);
}

bool RecordExists(const QString &table, const QString &column, const QString &value,
                  const QString &dataType)
{
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(quotedName(table), comparedColumn(column, dataType));
    Query query(Conn(), sql, {comparedValue(value, dataType)});
    return query.next();
}

} // namespace core
