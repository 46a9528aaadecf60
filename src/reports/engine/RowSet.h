#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class Query;
}

namespace reports {

// Rows of a report command as plain texts: numbers in their plain form, a missing
// value as "", dates in their stored form. The values are kept as the database gives
// them (numbers as numbers, texts as UTF-8) and become texts only when asked for, so
// that a long report is read quickly and each page converts only its own rows.
class RowSet
{
public:
    RowSet() = default;
    explicit RowSet(const QStringList &columns) : m_columns(columns) {}

    // Reads every remaining row of a query, every column as stored.
    static RowSet read(core::Query &query);

    const QStringList &columns() const { return m_columns; }
    // The index of a column by name, letter case ignored; -1 when there is none.
    int columnIndex(const QString &name) const;

    qsizetype size() const { return m_columns.isEmpty() ? 0 : m_cells.size() / m_columns.size(); }
    bool isEmpty() const { return m_cells.isEmpty(); }
    // One row's values, in column order.
    QStringList row(qsizetype index) const;
    // The value in a row and column (by index).
    QString cell(qsizetype row, int column) const;
    // The value of a column in a row; "" when the result has no such column.
    QString value(qsizetype row, const QString &column) const;

    // Adds a row; missing values are "", values beyond the columns are dropped.
    void append(const QStringList &row);
    void reserve(qsizetype rows) { m_cells.reserve(rows * m_columns.size()); }

private:
    // One value: a whole number, a number with decimals, or where its text lies in m_text.
    struct Cell {
        union {
            qint64 whole;
            double number;
            struct {
                quint32 begin;
                quint32 size;
            } text;
        };
        quint8 type; // a core::Query::Stored::Type
    };
    void addText(const char *data, qsizetype size);

    QStringList m_columns;
    QList<Cell> m_cells; // row after row, one value per column
    QByteArray m_text;   // the texts' UTF-8 bytes, one after another
};

// What a report command gives its layout: its rows, and for a command with a child
// command the child rows of each of those rows (children[i] belongs to rows.row(i)).
struct ReportData {
    RowSet rows;
    bool hasChildren = false;
    QList<RowSet> children;
};

} // namespace reports
