#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"

#include "core/storage/Schema.h"
#include "core/storage/Text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <charconv>
#include <utility>
#include <type_traits>

namespace core {

namespace {

// How long a statement waits for another connection's lock before it gives up.
constexpr int kBusyWaitMs = 5000;

// What the first bytes of an existing file say it is.
void checkHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseRefused(QStringLiteral("The database file %1 cannot be read: %2.")
                                  .arg(path, file.errorString()));
    const QByteArray head = file.read(100);
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return;
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        throw DatabaseRefused(
            QStringLiteral("The database file %1 is a Microsoft Access (Jet) database. This "
                           "program keeps its data in an SQLite 3 database and cannot use it. "
                           "The file was left as it is.")
                .arg(path));
    throw DatabaseRefused(QStringLiteral("The database file %1 is not an SQLite 3 database. "
                                         "The file was left as it is.")
                              .arg(path));
}

// Whether a file that has a journal beside it may be a first creation cut short: it is
// shorter than a header, or its header's place holds only zeros.
bool mayBeCutShort(const QString &path)
{
    constexpr qsizetype kHeader = 16;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kHeader);
    return head.size() < kHeader || head == QByteArray(kHeader, '\0');
}

// The settings of every connection: extended result codes, the wait for another
// connection's lock, the rollback journal and full syncs. SQLite's result code.
int configure(sqlite3 *db)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyWaitMs);
    return sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr,
                        nullptr, nullptr);
}

QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The one place that decides how a value is bound: null, whole number, number or text
// (dates in their stored form, yes/no as 1 or 0). Returns SQLite's result code.
int bindValue(sqlite3_stmt *statement, int position, const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, position, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, position, value.toDouble());
    default: {
        const QByteArray text = value.typeId() == QMetaType::QDateTime
                                    ? storedDate(value.toDateTime()).toUtf8()
                                    : value.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()),
                                 SQLITE_TRANSIENT);
    }
    }
}

} // namespace

QString quotedName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString bare = trimBlanks(name);
    if (!plain.match(bare).hasMatch())
        throw DbError(QStringLiteral("Not a table or column name: \"%1\"").arg(name));
    return QLatin1Char('"') + bare + QLatin1Char('"');
}

namespace {
// A statement of this program found one of its own tables missing from a file that had
// it when it was opened: the file was cut short or replaced meanwhile.
bool missesOwnTable(int code, const QString &sqliteText)
{
    static const QString prefix = QStringLiteral("no such table: ");
    if ((code & 0xff) != SQLITE_ERROR || !sqliteText.startsWith(prefix))
        return false;
    QString table = sqliteText.mid(prefix.size());
    if (table.startsWith(QLatin1String("main."), Qt::CaseInsensitive))
        table = table.mid(5);
    for (const SchemaTable &own : schemaTables())
        if (own.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString databaseErrorText(int code, const QString &path, const QString &sqliteText)
{
    QString plain;
    if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)
        plain = QStringLiteral("The database file %1 is damaged, so nothing was stored. Close "
                               "the program and put back, in place of db1.mdb, the copy of it "
                               "made as the README says (while the program was closed); then "
                               "start the program again.");
    else if (code == SQLITE_READONLY_DBMOVED)
        plain = QStringLiteral("The database file %1 was moved, renamed, deleted or replaced "
                               "while the program was running, so nothing more can be read "
                               "from it or stored in it. Put db1.mdb back in the program's "
                               "folder and start the program again.");
    else if ((code & 0xff) == SQLITE_READONLY)
        plain = QStringLiteral("The database file %1 or its folder is read-only, so nothing "
                               "can be stored in it. Allow writing to the file and to its "
                               "folder, then try again.");
    else if ((code & 0xff) == SQLITE_CANTOPEN)
        plain = QStringLiteral("The database file %1 cannot be opened or created. Check that "
                               "its folder exists and that the program may read and write "
                               "there.");
    else if ((code & 0xff) == SQLITE_FULL)
        plain = QStringLiteral("The disk that holds the database file %1 is full, so nothing "
                               "was stored. Free some space on it, then try again.");
    else if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        plain = QStringLiteral("The database file %1 is in use by another program or another "
                               "running copy of this one and stayed locked for %2 seconds, so "
                               "nothing was stored. Try again when the other one has finished.")
                    .arg(path, QString::number(kBusyWaitMs / 1000));
    else if ((code & 0xff) == SQLITE_IOERR)
        plain = QStringLiteral("The database file %1 could not be read or written (a disk "
                               "error), so nothing was stored. Check the disk, then try again.");
    if (plain.isEmpty())
        return sqliteText;
    if (plain.contains(QLatin1String("%1")))
        plain = plain.arg(path);
    return plain + QStringLiteral("\n(") + sqliteText + QLatin1Char(')');
}

// Database ------------------------------------------------------------------------------

sqlite3 *rawHandle(Db &db) { return db.m_db; }

namespace {
QString lastError(sqlite3 *db, int code)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
}
} // namespace

Db::Db(const QString &path, OpenMode mode) : m_path(path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw DatabaseRefused(
            QStringLiteral("%1 is not a file; the program's database cannot be opened.")
                .arg(path));
    const bool existed = info.exists();
    if (!existed && mode == OpenMode::ExistingOnly)
        throw DatabaseRefused(QStringLiteral("The database file %1 is missing or empty.").arg(path));
    // A file left with a hot journal is judged again after SQLite has rolled the journal
    // back. Before that, SQLite would write the journal into any file of this name, so
    // only a file that may be a first creation cut short (nothing or zeros where the
    // header goes) or that already starts as an SQLite database is let through.
    const bool hotJournal = QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    if (existed && info.size() > 0 && !(hotJournal && mayBeCutShort(path)))
        checkHeader(path);

    // Each connection is used by one thread only, so SQLite need not lock it per call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                      (mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    const QByteArray file = path.toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &m_db, flags, nullptr);
    if (m_db)
        sqlite3_extended_result_codes(m_db, 1);
    bool created = false;
    try {
        if (rc != SQLITE_OK)
            throw DbError(databaseErrorText(sqlite3_extended_errcode(m_db), path,
                                            lastError(m_db, rc)),
                          sqlite3_extended_errcode(m_db));
        sqlite3_busy_timeout(m_db, kBusyWaitMs);
        // Reading the page count recovers a hot journal first; only then does an empty
        // file (no pages) count as missing.
        int pages = 0;
        {
            Query count(*this, "PRAGMA page_count");
            if (count.next())
                pages = int(count.integer(QStringLiteral("page_count")));
        }
        if (pages > 0 && hotJournal)
            checkHeader(path);
        if (pages == 0 && mode == OpenMode::ExistingOnly)
            throw DatabaseRefused(
                QStringLiteral("The database file %1 is missing or empty.").arg(path));
        if (pages > 0) {
            for (const SchemaTable &table : schemaTables()) {
                Query info(*this, "SELECT name FROM pragma_table_info(?)", {table.name});
                QSet<QString> present;
                while (info.next())
                    present.insert(info.text(0).toLower());
                if (present.isEmpty())
                    throw DatabaseRefused(
                        QStringLiteral("The database file %1 is not this program's database: "
                                       "it has no table %2. The file was left as it is.")
                            .arg(path, table.name));
                for (const SchemaColumn &column : table.columns)
                    if (!present.contains(column.name.toLower()))
                        throw DatabaseRefused(
                            QStringLiteral("The database file %1 is not this program's "
                                           "database: its table %2 has no column %3. The file "
                                           "was left as it is.")
                                .arg(path, table.name, column.name));
            }
        }
        execute("PRAGMA journal_mode=DELETE");
        execute("PRAGMA synchronous=FULL");
        if (pages == 0) {
            created = true;
            transaction([&] {
                for (const SchemaTable &table : schemaTables()) {
                    QStringList columns;
                    for (const SchemaColumn &column : table.columns)
                        columns << QStringLiteral("\"%1\" %2").arg(column.name, column.type);
                    execute(QStringLiteral("CREATE TABLE \"%1\" (%2)")
                                .arg(table.name, columns.join(QStringLiteral(", ")))
                                .toUtf8()
                                .constData());
                    for (const QString &column : table.indexedColumns)
                        execute(QStringLiteral("CREATE INDEX \"ix_%1_%2\" ON \"%1\" (\"%2\")")
                                    .arg(table.name, column)
                                    .toUtf8()
                                    .constData());
                }
            });
        }
        m_isOurs = true;
    } catch (const DbError &) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        // A file this connection was making is removed again, so the next start tries anew.
        if (created || (!existed && QFileInfo(path).size() == 0))
            QFile::remove(path);
        throw;
    }
}

Db::~Db() { sqlite3_close_v2(m_db); }

void Db::checkUsable()
{
    if (m_levels.empty())
        return;
    for (const Level &level : m_levels)
        if (level.failed)
            throw DbError(QStringLiteral("Nothing more is run in this save, and nothing of it is "
                                         "stored, because a statement in it failed: %1")
                              .arg(level.error),
                          level.code);
    if (sqlite3_get_autocommit(m_db)) {
        const DbError gone(QStringLiteral("The database ended this save by itself, so nothing "
                                          "of it is stored and nothing more is run in it."),
                           SQLITE_ABORT);
        failWith(gone);
        throw gone;
    }
}

void Db::failWith(const DbError &error)
{
    if (m_levels.empty() || m_levels.back().failed)
        return;
    m_levels.back() = {true, error.text(), error.code()};
}

void Db::fail(int code)
{
    const QString own = lastError(m_db, code);
    // One of the program's tables gone from its own file is told as damage.
    const int toldAs = m_isOurs && missesOwnTable(code, own) ? SQLITE_CORRUPT : code;
    const DbError error(databaseErrorText(toldAs, m_path, own), code);
    failWith(error);
    throw error;
}

sqlite3_stmt *Db::prepare(const char *sql)
{
    checkUsable();
    // A file moved, deleted or replaced under the connection is not read on as if it
    // were still there.
    int moved = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        const DbError error(databaseErrorText(SQLITE_READONLY_DBMOVED, m_path,
                                              sqlite3_errstr(SQLITE_READONLY_DBMOVED)),
                            SQLITE_READONLY_DBMOVED);
        failWith(error);
        throw error;
    }
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    // A write outside a transaction on a connection that could only read: the file may
    // have become writable since (see regainWriting).
    if (rc == SQLITE_OK && statement && m_levels.empty() && !sqlite3_stmt_readonly(statement) &&
        sqlite3_db_readonly(m_db, "main") == 1) {
        sqlite3_finalize(statement);
        statement = nullptr;
        regainWriting();
        rc = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    }
    if (rc != SQLITE_OK)
        fail(sqlite3_extended_errcode(m_db));
    return statement;
}

void Db::regainWriting()
{
    // SQLite opens a file it may not write for reading only, and such a connection stays
    // so. Before a write, once the user has allowed writing, the connection is opened
    // again on the same file; while the file is still read-only it is kept as it is, and
    // the write fails with the read-only text.
    if (!m_isOurs || sqlite3_db_readonly(m_db, "main") != 1)
        return;
    // A file moved or replaced meanwhile is not the one that was found the program's.
    int moved = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved)
        return;
    sqlite3 *fresh = nullptr;
    const QByteArray file = m_path.toUtf8();
    const bool writable =
        sqlite3_open_v2(file.constData(), &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK &&
        sqlite3_db_readonly(fresh, "main") == 0 && configure(fresh) == SQLITE_OK;
    if (!writable) {
        sqlite3_close_v2(fresh);
        return;
    }
    // Queries still open on the old connection keep it until they are finished.
    sqlite3_close_v2(m_db);
    m_db = fresh;
}

int Db::execute(const char *sql, const QVariantList &params)
{
    Query statement(*this, sql, params);
    while (statement.next()) {
    }
    return sqlite3_changes(m_db);
}

PreparedInsert Db::prepareInsert(const QString &table, const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << quotedName(column);
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quotedName(table), names.join(QStringLiteral(", ")),
                                    placeholders(names.size()))
                               .toUtf8();
    return PreparedInsert(*this, prepare(sql.constData()), int(names.size()));
}

void Db::insertRow(const QString &table, const Fields &fields)
{
    QStringList names;
    QVariantList values;
    for (const auto &field : fields) {
        names << field.first;
        values << field.second;
    }
    prepareInsert(table, names).run(values);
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
    values << key;
    const QByteArray sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                               .arg(quotedName(table), sets.join(QStringLiteral(", ")),
                                    quotedName(keyColumn))
                               .toUtf8();
    return execute(sql.constData(), values);
}

int Db::deleteWhere(const QString &table, const QString &column, const QVariant &value)
{
    const QByteArray sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                               .arg(quotedName(table), quotedName(column))
                               .toUtf8();
    return execute(sql.constData(), {value});
}

int Db::control(const QByteArray &sql)
{
    return sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
               ? SQLITE_OK
               : sqlite3_extended_errcode(m_db);
}

void Db::undo(bool outermost, const QByteArray &savepoint)
{
    const bool active = !sqlite3_get_autocommit(m_db);
    m_levels.pop_back();
    if (outermost) {
        if (active)
            control("ROLLBACK");
        return;
    }
    // A savepoint is undone alone; when that cannot be done (the database already ended
    // the whole transaction), the enclosing transaction has failed too.
    if (!active || control("ROLLBACK TO " + savepoint) != SQLITE_OK ||
        control("RELEASE " + savepoint) != SQLITE_OK)
        failWith(DbError(QStringLiteral("A part of this save could not be undone by itself."),
                         SQLITE_ABORT));
}

void Db::transaction(const std::function<void()> &work)
{
    checkUsable();
    const bool outermost = m_levels.empty();
    if (outermost)
        regainWriting();
    const QByteArray savepoint = "part" + QByteArray::number(qsizetype(m_levels.size()));
    if (const int rc = control(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT " + savepoint))
        throw DbError(databaseErrorText(rc, m_path, lastError(m_db, rc)), rc);
    m_levels.emplace_back();
    try {
        work();
    } catch (...) {
        undo(outermost, savepoint);
        throw;
    }
    // The work may have caught a failure and gone on: the transaction then stores nothing.
    try {
        checkUsable();
    } catch (const DbError &) {
        undo(outermost, savepoint);
        throw;
    }
    const int rc = control(outermost ? QByteArray("COMMIT") : "RELEASE " + savepoint);
    if (rc != SQLITE_OK) {
        const DbError error(databaseErrorText(rc, m_path, lastError(m_db, rc)), rc);
        undo(outermost, savepoint);
        throw error;
    }
    m_levels.pop_back();
}

// Prepared insert -----------------------------------------------------------------------

PreparedInsert::PreparedInsert(Db &db, sqlite3_stmt *statement, int columns)
    : m_db(&db), m_statement(statement), m_columns(columns)
{
}

PreparedInsert::PreparedInsert(PreparedInsert &&other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)),
      m_columns(other.m_columns)
{
}

PreparedInsert::~PreparedInsert() { sqlite3_finalize(m_statement); }

void PreparedInsert::run(const QVariantList &values)
{
    if (values.size() != m_columns)
        throw DbError(QStringLiteral("An insert of %1 columns was given %2 values.")
                          .arg(m_columns)
                          .arg(values.size()));
    m_db->checkUsable();
    sqlite3_reset(m_statement);
    for (int i = 0; i < m_columns; ++i)
        if (const int rc = bindValue(m_statement, i + 1, values.at(i)); rc != SQLITE_OK)
            m_db->fail(rc);
    const int rc = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    if (rc != SQLITE_DONE)
        m_db->fail(sqlite3_extended_errcode(m_db->m_db));
}

// Query ---------------------------------------------------------------------------------

void Query::Finalize::operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }

Query::Query(Db &db, const char *sql, const QVariantList &params) : m_db(&db)
{
    // The C interface directly: a long list reads every value of every row through here.
    m_statement.reset(db.prepare(sql));
    for (int i = 0; i < params.size(); ++i)
        if (const int rc = bindValue(m_statement.get(), i + 1, params.at(i)); rc != SQLITE_OK)
            db.fail(rc);
}

Query::Query(Db &db, const QString &sql, const QVariantList &params)
    : Query(db, sql.toUtf8().constData(), params)
{
}

Query::~Query() = default;

bool Query::next()
{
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
        m_db->fail(sqlite3_extended_errcode(m_db->m_db));
    }
}

int Query::columnCount() const { return sqlite3_column_count(m_statement.get()); }

QString Query::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement.get(), column));
}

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

int Query::requireIndex(const QString &column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw DbError(QStringLiteral("No column named %1 in the result").arg(column));
    return index;
}

QString Query::text(int column) const { return textOf(stored(column)); }

QString textOf(const Query::Stored &value)
{
    switch (value.type) {
    case Query::Stored::Type::Missing:
        break;
    case Query::Stored::Type::Whole:
        return QString::number(value.whole);
    case Query::Stored::Type::Number:
        return plainNumber(value.number);
    case Query::Stored::Type::Text:
        return QString::fromUtf8(value.data, value.size);
    }
    return QString();
}

Query::CellText Query::cellText(int column, char *digits) const
{
    const Stored value = stored(column);
    CellText cell;
    switch (value.type) {
    case Stored::Type::Missing:
        break;
    case Stored::Type::Whole:
        cell.data = digits;
        cell.size = std::to_chars(digits, digits + kDigits, value.whole).ptr - digits;
        break;
    case Stored::Type::Number:
        cell.made = plainNumber(value.number);
        cell.isMade = true;
        break;
    case Stored::Type::Text:
        cell.data = value.data;
        cell.size = value.size;
        break;
    }
    return cell;
}

Query::Stored Query::stored(int column) const
{
    // The row's value itself: one call into the statement, then its type, text and
    // length read from the value without the statement's checks each time. The
    // connection has no mutex (one thread uses it), so the value is safe to read here.
    // The bytes are counted after the text is read, as the C interface asks.
    sqlite3_value *value = sqlite3_column_value(m_statement.get(), column);
    Stored stored;
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        stored.type = Stored::Type::Whole;
        stored.whole = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        stored.type = Stored::Type::Number;
        stored.number = sqlite3_value_double(value);
        break;
    default:
        stored.type = Stored::Type::Text;
        stored.data = reinterpret_cast<const char *>(sqlite3_value_text(value));
        stored.size = sqlite3_value_bytes(value);
        break;
    }
    return stored;
}

QString Query::text(const QString &column) const { return text(requireIndex(column)); }

QVariant Query::value(int column) const
{
    sqlite3_stmt *statement = m_statement.get();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement, column)));
    }
    default:
        return QVariant(text(column));
    }
}

bool Query::isNull(const QString &column) const
{
    return sqlite3_column_type(m_statement.get(), requireIndex(column)) == SQLITE_NULL;
}

double Query::number(const QString &column) const
{
    const int index = requireIndex(column);
    const int type = sqlite3_column_type(m_statement.get(), index);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(m_statement.get(), index);
    return leadingNumber(text(index));
}

qint64 Query::integer(const QString &column) const { return qint64(number(column)); }

QDateTime Query::date(const QString &column) const { return parseStoredDate(text(column)); }

} // namespace core
