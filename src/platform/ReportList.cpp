#include "platform/ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform {

namespace {
QString trimBlanksOnly(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
}
const QString kEmpty;
} // namespace

void ReportListModel::setHeadings(const QStringList &headings)
{
    beginResetModel();
    m_headings = headings;
    m_cells.clear();
    m_rows = 0;
    endResetModel();
}

void ReportListModel::setCells(std::vector<QString> &&cells)
{
    beginResetModel();
    m_cells = std::move(cells);
    const int columns = qMax(1, int(m_headings.size()));
    m_rows = int(m_cells.size() / size_t(columns));
    endResetModel();
}

void ReportListModel::clear() { setCells({}); }

int ReportListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headings.size())
        return m_headings.at(section);
    return QVariant();
}

const QString &ReportListModel::cell(int row, int column) const
{
    const size_t at = size_t(row) * size_t(m_headings.size()) + size_t(column);
    if (row < 0 || column < 0 || column >= m_headings.size() || at >= m_cells.size())
        return kEmpty;
    return m_cells[at];
}

void ReportRows::add(const QString &text) { m_cells.push_back(trimBlanksOnly(text)); }

ReportList::ReportList(QWidget *parent) : QTreeView(parent), m_model(new ReportListModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ReportList::setHeadings(const QStringList &headings)
{
    m_model->setHeadings(headings);
    for (int c = 0; c < headings.size(); ++c)
        setColumnWidth(c, m_hidden.contains(c) ? 0 : 110);
}

void ReportList::hideColumn(int column)
{
    if (!m_hidden.contains(column))
        m_hidden.append(column);
    header()->setMinimumSectionSize(0);
    header()->resizeSection(column, 0);
}

void ReportList::clear() { m_model->clear(); }

void ReportList::setRows(ReportRows &&rows)
{
    m_model->setCells(rows.take());
    if (m_model->rowCount() > 0)
        selectRow(0);
}

void ReportList::setRows(const QList<QStringList> &rows)
{
    ReportRows collected(columnCount());
    collected.reserve(int(rows.size()));
    for (const QStringList &row : rows)
        for (int c = 0; c < columnCount(); ++c)
            collected.add(c < row.size() ? row.at(c) : QString());
    setRows(std::move(collected));
}

int ReportList::rowCount() const { return m_model->rowCount(); }
int ReportList::columnCount() const { return m_model->columnCount(); }
QString ReportList::text(int row, int column) const { return m_model->cell(row, column); }

int ReportList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReportList::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void ReportList::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled())
        emit listClicked();
}

} // namespace platform
