#include "reports/engine/RowSet.h"

#include "core/storage/Database.h"

namespace reports {

RowSet RowSet::read(core::Query &query)
{
    const int count = query.columnCount();
    QStringList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns << query.columnName(i);
    RowSet set(columns);
    while (query.next())
        for (int i = 0; i < count; ++i)
            set.m_cells << query.text(i);
    return set;
}

QStringList RowSet::row(qsizetype index) const
{
    return m_cells.mid(index * m_columns.size(), m_columns.size());
}

void RowSet::append(const QStringList &row)
{
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        m_cells << row.value(i);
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
