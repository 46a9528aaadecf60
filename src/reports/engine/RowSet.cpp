/*
 * Keeps a query's result as one flat list of typed cells, row after row, with the bytes of the
 * texts gathered in a single buffer. read() and append() fill it, the texts through addText(), and
 * cell() turns one value at a time into a string. Lookup by position depends on every row adding
 * exactly one cell per column.
 */
#include "reports/engine/RowSet.h"

#include "core/storage/Database.h"

namespace reports {

namespace {
using Type = core::Query::Stored::Type;
}

RowSet RowSet::read(core::Query &query)
{
    const int count = query.columnCount();
    QStringList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns << query.columnName(i);
    RowSet set(columns);
    while (query.next())
        for (int i = 0; i < count; ++i) {
            const core::Query::Stored value = query.stored(i);
            switch (value.type) {
            case Type::Text:
                set.addText(value.data, value.size);
                break;
            case Type::Number: {
                Cell cell;
                cell.number = value.number;
                cell.type = quint8(Type::Number);
                set.m_cells.append(cell);
                break;
            }
            // Both keep the type they came with, which is how cell() later tells a missing value
            // from a 0.
            case Type::Whole:
            case Type::Missing: {
                Cell cell;
                cell.whole = value.whole;
                cell.type = quint8(value.type);
                set.m_cells.append(cell);
                break;
            }
            }
        }
    return set;
}

void RowSet::addText(const char *data, qsizetype size)
{
    Cell cell;
    // Stores an offset, not a pointer, because m_text may move as it grows. It is taken before the
    // append: after 10 bytes, a text of 4 gets {10, 4}.
    cell.text = {quint32(m_text.size()), quint32(size)};
    cell.type = quint8(Type::Text);
    m_text.append(data, size);
    m_cells.append(cell);
}

QString RowSet::cell(qsizetype row, int column) const
{
    // With 3 columns, row 2 and column 1 lie at index 7. Both arguments must be in range.
    const Cell &cell = m_cells.at(row * m_columns.size() + column);
    core::Query::Stored value;
    value.type = Type(cell.type);
    switch (value.type) {
    case Type::Missing:
        break;
    case Type::Whole:
        value.whole = cell.whole;
        break;
    case Type::Number:
        value.number = cell.number;
        break;
    case Type::Text:
        value.data = m_text.constData() + cell.text.begin;
        value.size = cell.text.size;
        break;
    }
    return core::textOf(value);
}

QStringList RowSet::row(qsizetype index) const
{
    QStringList values;
    values.reserve(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c)
        values << cell(index, c);
    return values;
}

void RowSet::append(const QStringList &row)
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        // value() gives a null string past the end of a short row, so {"a", ""} for 3 columns
        // becomes two texts, the second empty, and one missing value.
        const QString value = row.value(i);
        if (value.isNull()) {
            Cell cell;
            cell.whole = 0;
            cell.type = quint8(Type::Missing);
            m_cells.append(cell);
            continue;
        }
        const QByteArray text = value.toUtf8();
        addText(text.constData(), text.size());
    }
}

int RowSet::columnIndex(const QString &name) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QString RowSet::value(qsizetype row, const QString &column) const
{
    const int index = columnIndex(column);
    return index < 0 ? QString() : cell(row, index);
}

} // namespace reports
