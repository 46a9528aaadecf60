/*
 * Opens or creates the program's SQLite file and carries every read and write to it. The Db
 * constructor checks an existing file before using it, or builds the tables in a new one; after
 * that, changes go through execute(), which the insert, update and delete helpers feed with SQL
 * made from checked names and bound values. Reading goes through Query, which steps a statement of
 * the C interface row by row and must not outlive its Db. Both paths bind values by the same rules
 * in bindAs(), and SQLite errors leave as DbError.
 */
#include "core/Database.h"

#include "core/Schema.h"
#include "core/Text.h"
#include "platform/ReportList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <charconv>
#include <type_traits>

namespace core {

namespace {

// Turns the library's exception into the program's own, so callers need not know SQLiteCpp. Being
// noreturn, it lets execute() end its catch block without a return value.
[[noreturn]] void rethrow(const SQLite::Exception &e) { throw DbError(e.what()); }

// What the first bytes of an existing file say it is.
void checkHeader(const QString &path)
{
    // Reads the file without SQLite, so a foreign file is recognised before a connection is opened
    // on it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseRefused(QStringLiteral("The database file %1 cannot be read: %2.")
                                  .arg(path, file.errorString())
                                  .toStdString());
    // A shorter file just gives fewer bytes; the comparisons below then fail and it is refused as
    // not being SQLite.
    const QByteArray head = file.read(100);
    // The signature is 15 characters and a zero byte. The explicit length of 16 keeps that zero,
    // which a plain C string would drop.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return;
    // Access files carry their 15-character mark after the first four bytes. They get a message of
    // their own, since the user may well have picked an old data file.
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        throw DatabaseRefused(
            QStringLiteral("The database file %1 is a Microsoft Access (Jet) database. This "
                           "program keeps its data in an SQLite 3 database and cannot use it. "
                           "The file was left as it is.")
                .arg(path)
                .toStdString());
    throw DatabaseRefused(QStringLiteral("The database file %1 is not an SQLite 3 database. "
                                         "The file was left as it is.")
                              .arg(path)
                              .toStdString());
}

// Every table with every column the program uses must be there.
void checkSchema(SQLite::Database &db, const QString &path)
{
    // Only names are compared, without regard to case; column types are not checked, and extra
    // tables or columns do no harm.
    for (const SchemaTable &table : schemaTables()) {
        SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?)");
        info.bind(1, table.name.toStdString());
        QSet<QString> present;
        while (info.executeStep())
            present.insert(QString::fromUtf8(info.getColumn(0).getText()).toLower());
        // SQLite reports an unknown table as no rows rather than as an error, so an empty set
        // means the table is not there.
        if (present.isEmpty())
            throw DatabaseRefused(
                QStringLiteral("The database file %1 is not this program's database: it has no "
                               "table %2. The file was left as it is.")
                    .arg(path, table.name)
                    .toStdString());
        for (const SchemaColumn &column : table.columns)
            if (!present.contains(column.name.toLower()))
                throw DatabaseRefused(
                    QStringLiteral("The database file %1 is not this program's database: its "
                                   "table %2 has no column %3. The file was left as it is.")
                        .arg(path, table.name, column.name)
                        .toStdString());
    }
}

void createSchema(SQLite::Database &db)
{
    // All tables and indexes are made in one transaction: if a statement throws, the destructor
    // rolls back and no half-built schema stays.
    SQLite::Transaction transaction(db);
    for (const SchemaTable &table : schemaTables()) {
        QStringList columns;
        // The type goes in unquoted as SQL text. Giving arg() both values at once also keeps a
        // percent sign in the first from being taken as a placeholder for the second.
        for (const SchemaColumn &column : table.columns)
            columns << QStringLiteral("\"%1\" %2").arg(column.name, column.type);
        db.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)")
                    .arg(table.name, columns.join(QStringLiteral(", ")))
                    .toStdString());
        for (const QString &column : table.indexedColumns)
            db.exec(QStringLiteral("CREATE INDEX \"ix_%1_%2\" ON \"%1\" (\"%2\")")
                        .arg(table.name, column)
                        .toStdString());
    }
    transaction.commit();
}

// For n = 3 this gives "?, ?, ?"; for 0 it gives an empty string.
QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

// Names cannot be bound as parameters, so they are checked before they become part of the SQL. A
// name such as 2nd, or one with a space or quote inside, throws DbError; the quotes added around a
// good name let a keyword such as Order serve as a table name.
QString quotedName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString bare = trimBlanks(name);
    if (!plain.match(bare).hasMatch())
        throw DbError(QStringLiteral("Not a table or column name: \"%1\"").arg(name).toStdString());
    return QLatin1Char('"') + bare + QLatin1Char('"');
}

namespace {
// The one place that decides how a value is bound: null, whole number, number or text
// (dates in their stored form, yes/no as 1 or 0).
template <typename Bind>
void bindAs(const QVariant &value, Bind &&bind)
{
    // The callable receives a nullptr, int64_t, double or std::string, so it must compile for all
    // four.
    if (value.isNull() || !value.isValid()) {
        bind(nullptr);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        bind(int64_t(value.toBool() ? 1 : 0));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        bind(int64_t(value.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        bind(value.toDouble());
        break;
    case QMetaType::QDateTime:
        bind(storedDate(value.toDateTime()).toStdString());
        break;
    default:
        bind(value.toString().toStdString());
        break;
    }
}

// Binds a value to a prepared statement of the C interface; returns its result code.
int bindRaw(sqlite3_stmt *statement, int position, const QVariant &value)
{
    // The generic lambda is compiled once for each bound type, and if constexpr leaves in each
    // copy only the call that fits. Text is passed with SQLITE_TRANSIENT so that SQLite copies it,
    // because the string is a temporary that is gone once bindAs() returns.
    int rc = SQLITE_OK;
    bindAs(value, [&](const auto &bound) {
        using T = std::decay_t<decltype(bound)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            rc = sqlite3_bind_null(statement, position);
        else if constexpr (std::is_same_v<T, int64_t>)
            rc = sqlite3_bind_int64(statement, position, bound);
        else if constexpr (std::is_same_v<T, double>)
            rc = sqlite3_bind_double(statement, position, bound);
        else
            rc = sqlite3_bind_text(statement, position, bound.data(), int(bound.size()),
                                   SQLITE_TRANSIENT);
    });
    return rc;
}
} // namespace

// Counterpart of bindRaw() for SQLiteCpp statements: positions also count from 1, but a failure
// throws instead of returning a code. In that library, bind() with a position alone binds null.
void bindValue(SQLite::Statement &statement, int position, const QVariant &value)
{
    bindAs(value, [&](const auto &bound) {
        if constexpr (std::is_same_v<std::decay_t<decltype(bound)>, std::nullptr_t>)
            statement.bind(position);
        else
            statement.bind(position, bound);
    });
}

// The order matters: path and header are judged first, then the connection is opened, then the
// schema is checked or created. Any failure throws, so a Db that exists has an open connection.
Db::Db(const QString &path, OpenMode mode) : m_path(path)
{
    const QFileInfo info(path);
    // A file of zero bytes counts as missing: it is filled with a new schema, or refused under
    // ExistingOnly.
    const bool missing = !info.exists() || (info.isFile() && info.size() == 0);
    if (info.exists() && !info.isFile())
        throw DatabaseRefused(
            QStringLiteral("%1 is not a file; the program's database cannot be opened.")
                .arg(path)
                .toStdString());
    if (missing && mode == OpenMode::ExistingOnly)
        throw DatabaseRefused(
            QStringLiteral("The database file %1 is missing or empty.").arg(path).toStdString());
    if (!missing)
        checkHeader(path);
    try {
        // Each connection is used by one thread only, so SQLite need not lock it per call.
        const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX |
                          (missing ? SQLite::OPEN_CREATE : 0);
        // The last argument is the busy timeout: a call waits up to 5000 milliseconds for another
        // connection's lock before it fails.
        m_db = std::make_unique<SQLite::Database>(path.toStdString(), flags, 5000);
        if (!missing)
            checkSchema(*m_db, path);
        // This comes after the schema check because changing the journal mode can write to the
        // file, and a refused file must stay as it was.
        m_db->exec("PRAGMA journal_mode=DELETE");
        m_db->exec("PRAGMA synchronous=FULL");
        if (missing)
            createSchema(*m_db);
    } catch (const SQLite::Exception &e) {
        // A file this connection was making is removed again, so the next start tries anew.
        m_db.reset();
        // An empty file that was already there also counts as missing and is removed too; a file
        // with content never is. The reset above closes the connection first.
        if (missing)
            QFile::remove(path);
        rethrow(e);
    } catch (const DbError &) {
        m_db.reset();
        throw;
    }
}

Db::~Db() = default;

// Returns the number of rows changed. Parameters fill the question marks in order, the first at
// position 1. It is not for SELECT: SQLiteCpp throws when a statement run this way yields a row.
int Db::execute(const char *sql, const QVariantList &params)
{
    try {
        SQLite::Statement statement(*m_db, sql);
        for (int i = 0; i < params.size(); ++i)
            bindValue(statement, i + 1, params.at(i));
        return statement.exec();
    } catch (const SQLite::Exception &e) {
        rethrow(e);
    }
}

// Names and values are collected in the same order, so each question mark meets its column: fields
// A and B of table T give INSERT INTO "T" ("A", "B") VALUES (?, ?). At least one field is needed,
// as SQLite rejects the empty lists.
void Db::insertRow(const QString &table, const Fields &fields)
{
    QStringList names;
    QVariantList values;
    for (const auto &field : fields) {
        names << quotedName(field.first);
        values << field.second;
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quotedName(table), names.join(QStringLiteral(", ")),
                                    placeholders(values.size()))
                               .toUtf8();
    execute(sql.constData(), values);
}

int Db::updateByKey(const QString &table, const QString &keyColumn, const QVariant &key,
                    const Fields &fields)
{
    QStringList sets;
    QVariantList values;
    for (const auto &field : fields) {
        sets << quotedName(field.first) + QStringLiteral(" = ?");
        values << field.second;
    }
    // The key goes last because its question mark, in the WHERE clause, comes after those of the
    // SET list.
    values << key;
    const QByteArray sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                               .arg(quotedName(table), sets.join(QStringLiteral(", ")),
                                    quotedName(keyColumn))
                               .toUtf8();
    return execute(sql.constData(), values);
}

// A null value deletes nothing and returns 0, since in SQL a comparison with null is never true.
int Db::deleteWhere(const QString &table, const QString &column, const QVariant &value)
{
    const QByteArray sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                               .arg(quotedName(table), quotedName(column))
                               .toUtf8();
    return execute(sql.constData(), {value});
}

// Calls cannot be nested: SQLite refuses a second BEGIN on the same connection, and that comes out
// as a DbError. Work that leaves by any exception is not committed.
void Db::transaction(const std::function<void()> &work)
{
    try {
        SQLite::Transaction transaction(*m_db);
        work(); // a DbError thrown here rolls the transaction back
        transaction.commit();
    } catch (const SQLite::Exception &e) {
        rethrow(e);
    }
}

void Query::Finalize::operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }

Query::Query(Db &db, const char *sql, const QVariantList &params)
    : m_db(db.handle().getHandle())
{
    // The C interface directly: a long list reads every value of every row through here.
    sqlite3_stmt *statement = nullptr;
    // Only the first statement in the text is compiled; whatever follows it is ignored.
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw DbError(sqlite3_errmsg(m_db));
    // Ownership passes to the member before binding, so a throw from the loop below still
    // finalizes the statement.
    m_statement.reset(statement);
    for (int i = 0; i < params.size(); ++i)
        if (bindRaw(statement, i + 1, params.at(i)) != SQLITE_OK)
            throw DbError(sqlite3_errmsg(m_db));
}

// The temporary UTF-8 text lives until the delegated constructor returns, which is enough because
// SQLite keeps its own copy of the SQL.
Query::Query(Db &db, const QString &sql, const QVariantList &params)
    : Query(db, sql.toUtf8().constData(), params)
{
}

Query::~Query() = default;

// Must return true before any value is read, and each call replaces the row read before.
bool Query::next()
{
    // Stepping a finished statement again would restart it from the first row, so the end, or an
    // error, is remembered.
    if (m_done)
        return false;
    switch (sqlite3_step(m_statement.get())) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        m_done = true;
        return false;
    default:
        m_done = true;
        throw DbError(sqlite3_errmsg(m_db));
    }
}

int Query::columnCount() const { return sqlite3_column_count(m_statement.get()); }

QString Query::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement.get(), column));
}

// The name table is built on first use, then shared by later lookups. Names ignore case and the
// first of two equal ones wins: for a result with Id and ID, both names give column 0. An unknown
// name gives -1.
int Query::columnIndex(const QString &name) const
{
    if (m_columns.isEmpty()) {
        for (int i = 0; i < columnCount(); ++i) {
            const QString key = columnName(i).toLower();
            if (!m_columns.contains(key))
                m_columns.insert(key, i);
        }
    }
    return m_columns.value(trimBlanks(name).toLower(), -1);
}

// Stops an unknown name here, because SQLite leaves the result undefined for a column number out
// of range.
int Query::requireIndex(const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("No column named %1 in the result").arg(column).toStdString());
    return index;
}

QString Query::text(int column) const
{
    sqlite3_stmt *statement = m_statement.get();
    // Goes by the type of the value stored in this row, not the column's declared type, as SQLite
    // may hold different types in one column. It is asked first because reading the value as text
    // can convert it.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        // A null gives a null QString, which isNull() can still tell from stored empty text.
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return plainNumber(sqlite3_column_double(statement, column));
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

// Gives the same texts as text(), but hands whole numbers and stored text to the rows as UTF-8
// without making a QString for each cell of a long list.
void Query::addText(platform::ReportRows &rows, int column) const
{
    sqlite3_stmt *statement = m_statement.get();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        rows.addUtf8(nullptr, 0);
        break;
    case SQLITE_INTEGER: {
        // The longest 64-bit number, -9223372036854775808, takes 20 characters, so the buffer
        // always suffices. to_chars adds no closing zero; the length comes from the end pointer.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits,
                                       sqlite3_column_int64(statement, column))
                             .ptr;
        rows.addUtf8(digits, end - digits);
        break;
    }
    case SQLITE_FLOAT:
        rows.add(plainNumber(sqlite3_column_double(statement, column)));
        break;
    default: {
        // The bytes are counted after the text is read, as the C interface asks.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        rows.addUtf8(text, sqlite3_column_bytes(statement, column));
        break;
    }
    }
}

QString Query::text(const QString &column) const { return text(requireIndex(column)); }

bool Query::isNull(const QString &column) const
{
    return sqlite3_column_type(m_statement.get(), requireIndex(column)) == SQLITE_NULL;
}

// Stored numbers are read directly; anything else, null included, goes through its text and
// leadingNumber(). An unknown column throws.
double Query::number(const QString &column) const
{
    const int index = requireIndex(column);
    const int type = sqlite3_column_type(m_statement.get(), index);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(m_statement.get(), index);
    return leadingNumber(text(index));
}

// Goes through a double, so fractions are cut toward zero (12.9 gives 12, -12.9 gives -12) and
// whole numbers are exact up to 2 to the power 53.
qint64 Query::integer(const QString &column) const { return qint64(number(column)); }

// Reads back the stored text form in which bindAs() writes a QDateTime.
QDateTime Query::date(const QString &column) const { return parseStoredDate(text(column)); }

} // namespace core
