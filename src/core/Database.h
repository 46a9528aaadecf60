#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {
class ReportRows;
}

namespace core {

// A failure of the database; what() is the database's own error text.
class DbError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    QString text() const { return QString::fromUtf8(what()); }
};

// The file named db1.mdb is not one this program can use; nothing in it was changed.
class DatabaseRefused : public DbError
{
public:
    using DbError::DbError;
};

// Column values for a row that is added or changed, in order.
using Fields = QList<QPair<QString, QVariant>>;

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
    SQLite::Database &handle() { return *m_db; }

    // Runs a statement of fixed text with bound values; returns the rows changed.
    int execute(const char *sql, const QVariantList &params = {});

    // Adds one row with the given columns.
    void insertRow(const QString &table, const Fields &fields);
    // Changes the given columns of the rows whose key column equals key; returns the rows changed.
    int updateByKey(const QString &table, const QString &keyColumn, const QVariant &key,
                    const Fields &fields);
    // Deletes the rows whose column equals value; returns the rows deleted.
    int deleteWhere(const QString &table, const QString &column, const QVariant &value);

    // Runs work in one transaction: all of it is stored, or none of it.
    void transaction(const std::function<void()> &work);

private:
    QString m_path;
    std::unique_ptr<SQLite::Database> m_db;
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
    // Adds the same text as the next cell of a report list's rows, without making a
    // string of its own (the fast path for long lists).
    void addText(platform::ReportRows &rows, int column) const;
    QString text(const QString &column) const;
    bool isNull(const QString &column) const;
    double number(const QString &column) const;
    qint64 integer(const QString &column) const;
    // A stored date column; invalid when missing.
    QDateTime date(const QString &column) const;

private:
    int requireIndex(const QString &column) const;
    struct Finalize {
        void operator()(sqlite3_stmt *statement) const;
    };
    sqlite3 *m_db;
    std::unique_ptr<sqlite3_stmt, Finalize> m_statement;
    bool m_done = false;
    mutable QHash<QString, int> m_columns;
};

// Binds a value to a statement: text, whole number, number, date (stored form), yes/no or null.
void bindValue(SQLite::Statement &statement, int position, const QVariant &value);

// A table or column name as the statements quote it; only names of letters, digits
// and underscores (blanks around it ignored) are accepted.
QString quotedName(const QString &name);

} // namespace core
