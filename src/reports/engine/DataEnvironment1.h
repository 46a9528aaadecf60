#pragma once

#include "reports/engine/RowSet.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace core {
class Db;
}

namespace reports {

// The report commands. Each command takes its values as text, in parameter order,
// reads through the data environment's own connection Connection1 (opened by the
// first command, closed by release()) and returns plain data for its layout.
// A value compared with a number must be a whole number (blanks around it allowed);
// anything else throws ReportError. Database failures throw core::DbError.
class DataEnvironment1
{
public:
    DataEnvironment1();
    ~DataEnvironment1();
    DataEnvironment1(const DataEnvironment1 &) = delete;
    DataEnvironment1 &operator=(const DataEnvironment1 &) = delete;

    // A customer order and its lines with their menu items.
    ReportData Command5(const QString &OrId);
    // A supplier order and its lines with their raw materials.
    ReportData Command7(const QString &xyz);
    // A customer invoice and its lines with their menu items.
    ReportData Command9(const QString &Oid);
    // A supplier invoice and its lines with their raw materials.
    ReportData Command10(const QString &ordin);
    // A worker's salary rows for a month name, of every year.
    ReportData Command13(const QString &Wid, const QString &Mn);
    // The customer invoices dated in a month of a year.
    ReportData Command16(const QString &Mon, const QString &yr);
    // One salary with its worker and the worker's kind of work.
    ReportData Command21(const QString &saal);
    // The menu items grouped by category name.
    ReportData Command22_Grouping();
    // The supplier orders dated in a month of a year.
    ReportData Command25(const QString &Mon, const QString &yr);

    // Runs a command by its name with its values in parameter order.
    ReportData run(const QString &command, const QStringList &values);
    // The number of values a command takes; -1 for a name that is no command.
    static int parameterCount(const QString &command);

    // Closes Connection1; the next command opens it anew.
    void release();
    bool isOpen() const { return m_connection1 != nullptr; }

private:
    core::Db &Connection1();
    ReportData parentWithLines(const char *parentSql, const char *childSql,
                               const QString &keyColumn, qint64 key);
    ReportData rows(const char *sql, const QVariantList &params);

    std::unique_ptr<core::Db> m_connection1;
};

} // namespace reports
