#pragma once

#include "core/storage/Failure.h"
#include "core/storage/Text.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace core {

// A failure of the database. text() says in plain words what went wrong and names the
// file where that helps, followed by the database's own text; code() is SQLite's
// extended result code (0 when the failure did not come from SQLite).
class DbError : public Failure
{
public:
    explicit DbError(const QString &text, int code = 0) : Failure(text), m_code(code) {}
    explicit DbError(const char *text, int code = 0) : Failure(text), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// The file named db1.mdb is not one this program can use; nothing in it was changed.
class DatabaseRefused : public DbError
{
public:
    using DbError::DbError;
};

// Column values for a row that is added or changed, in order.
using Fields = QList<QPair<QString, QVariant>>;

class Db;

// An insert into one table with fixed columns, prepared once and run once per row
// (the lines of a save). The names are checked when it is made, never per row.
class PreparedInsert
{
public:
    PreparedInsert(PreparedInsert &&) noexcept;
    ~PreparedInsert();

    // Adds one row: the values in the order of the columns given to Db::prepareInsert.
    void run(const QVariantList &values);

private:
    friend class Db;
    PreparedInsert(Db &db, sqlite3_stmt *statement, int columns);
    Db *m_db;
    sqlite3_stmt *m_statement;
    int m_columns;
};

// One connection to the database file.
class Db
{
public:
    enum class OpenMode {
        CreateIfMissing, // a missing or empty file gets the whole schema, in one transaction
        ExistingOnly,    // the file must exist and be the program's database
    };

    Db(const QString &path, OpenMode mode);
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    const QString &path() const { return m_path; }

    // Runs a statement of fixed text with bound values; returns the rows changed.
    int execute(const char *sql, const QVariantList &params = {});

    // Adds one row with the given columns.
    void insertRow(const QString &table, const Fields &fields);
    // An insert into table with these columns, to be run once per row.
    PreparedInsert prepareInsert(const QString &table, const QStringList &columns);
    // Changes the given columns of the rows whose key column equals key; returns the rows changed.
    int updateByKey(const QString &table, const QString &keyColumn, const QVariant &key,
                    const Fields &fields);
    // Deletes the rows whose column equals value; returns the rows deleted.
    int deleteWhere(const QString &table, const QString &column, const QVariant &value);

    // Runs work in one transaction: all of it is stored, or none of it, and a failure
    // always reaches the caller. The outermost transaction begins IMMEDIATE (it holds
    // the write lock from the start); one opened inside another is a savepoint, undone
    // alone when its work fails. Once a statement inside has failed (even when the work
    // caught the error and went on), or once the database has ended the transaction by
    // itself, every further statement is refused and nothing is committed.
    void transaction(const std::function<void()> &work);
    bool inTransaction() const { return !m_levels.empty(); }

private:
    friend class Query;
    friend class PreparedInsert;
    friend sqlite3 *rawHandle(Db &db);

    struct Level {
        bool failed = false;
        QString error;
        int code = 0;
    };

    // Prepares a statement after checking that this connection may still run one.
    sqlite3_stmt *prepare(const char *sql);
    // Opens the connection again for writing when it could only read and the file can
    // now be written.
    void regainWriting();
    // Refuses when the current transaction has failed or was ended by the database.
    void checkUsable();
    // A statement failed: marks the current transaction failed and throws.
    [[noreturn]] void fail(int code);
    void failWith(const DbError &error);
    // Runs a statement of the transaction's own (BEGIN, COMMIT, ...); the result code.
    int control(const QByteArray &sql);
    void undo(bool outermost, const QByteArray &savepoint);

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_isOurs = false; // the file was found (or made) the program's database
    std::vector<Level> m_levels; // one per open transaction or savepoint, innermost last
};

// A query read forward from its first row.
class Query
{
public:
    Query(Db &db, const char *sql, const QVariantList &params = {});
    Query(Db &db, const QString &sql, const QVariantList &params = {});
    ~Query();

    // Steps to the next row; false after the last.
    bool next();

    int columnCount() const;
    // The name of a column as the statement gives it.
    QString columnName(int column) const;
    // The index of a column by name, letter case ignored; -1 when there is none.
    int columnIndex(const QString &name) const;

    // A value as text: a missing value is "", numbers are their plain decimal text.
    QString text(int column) const;
    // A value in the type it is stored in; a text's bytes (UTF-8) are the row's own, valid
    // until the next step.
    struct Stored {
        enum class Type : quint8 { Missing, Whole, Number, Text };
        Type type = Type::Missing;
        qint64 whole = 0;
        double number = 0;
        const char *data = nullptr;
        qsizetype size = 0;
    };
    Stored stored(int column) const;
    // Adds the same text as the next cell of a report list's rows (anything with
    // add(const QString &) and addUtf8(const char *, qsizetype)), without making a string
    // of its own (the fast path for long lists).
    template <typename Rows> void addText(Rows &rows, int column) const
    {
        char digits[kDigits];
        const CellText cell = cellText(column, digits);
        if (cell.isMade)
            rows.add(cell.made);
        else
            rows.addUtf8(cell.data, cell.size);
    }
    // Adds the general date text of a stored date (see generalDateFromStored) as the next
    // cell in the same way; a stored date's bytes are rearranged where they lie.
    template <typename Rows> void addGeneralDate(Rows &rows, int column) const
    {
        char digits[kDigits];
        const CellText cell = cellText(column, digits);
        if (!cell.isMade) {
            char shown[kGeneralDateLength];
            const QByteArrayView utf8(cell.data, cell.size);
            if (const int length = generalDateFromStored(utf8, shown))
                rows.addUtf8(shown, length);
            else
                rows.add(generalDateFromStored(QString::fromUtf8(utf8)));
        } else {
            rows.add(generalDateFromStored(cell.made));
        }
    }
    QString text(const QString &column) const;
    // A value as stored, in its own type: invalid for a missing value, qint64, double,
    // QString or QByteArray (what a comparison with a later read of the row needs).
    QVariant value(int column) const;
    bool isNull(const QString &column) const;
    double number(const QString &column) const;
    qint64 integer(const QString &column) const;
    // A stored date column; invalid when missing.
    QDateTime date(const QString &column) const;

private:
    // A value's text as UTF-8 bytes of the row (or of digits, kDigits long), or as a text
    // made for it (a number with decimals).
    static constexpr int kDigits = 24;
    struct CellText {
        const char *data = nullptr;
        qsizetype size = 0;
        QString made;
        bool isMade = false;
    };
    CellText cellText(int column, char *digits) const;
    int requireIndex(const QString &column) const;
    struct Finalize {
        void operator()(sqlite3_stmt *statement) const;
    };
    Db *m_db;
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
    bool m_done = false;
    mutable QHash<QString, int> m_columns;
};

// The text of a stored value, as Query::text gives it.
QString textOf(const Query::Stored &value);

// A table or column name as the statements quote it; only names of letters, digits
// and underscores (blanks around it ignored) are accepted.
QString quotedName(const QString &name);

// The plain text of a failure of SQLite (its extended result code) on the file at path,
// followed by SQLite's own text. A damaged file (SQLite's corrupt and not-a-database
// codes) says so and what to do.
QString databaseErrorText(int code, const QString &path, const QString &sqliteText);

} // namespace core
