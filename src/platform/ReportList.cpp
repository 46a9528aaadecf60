#include "platform/ReportList.h"

#include <algorithm>

#include <QHeaderView>
#include <QMouseEvent>

namespace platform {

namespace {
// Blanks are trimmed from both ends; line breaks and tabs stay. A blank is one byte
// in UTF-8, so the bytes are trimmed before they become text.
std::string_view trimBlanksOnly(std::string_view text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
} // namespace

void ReportListModel::setHeadings(const QStringList &headings)
{
    beginResetModel();
    m_headings = headings;
    m_text.clear();
    m_ends.clear();
    m_rows = 0;
    endResetModel();
}

void ReportListModel::setCells(std::vector<QString> &&cells)
{
    ReportRows rows(qMax(1, int(m_headings.size())));
    for (const QString &cell : cells) {
        rows.m_text.append(cell.toStdString());
        rows.endCell();
    }
    cells.clear();
    setRows(std::move(rows));
}

void ReportListModel::setRows(ReportRows &&rows)
{
    beginResetModel();
    m_text = std::move(rows.m_text);
    m_ends = std::move(rows.m_ends);
    rows.m_text = {};
    rows.m_ends = {};
    const int columns = qMax(1, int(m_headings.size()));
    m_rows = int(m_ends.size() / size_t(columns));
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

QString ReportListModel::cell(int row, int column) const
{
    const size_t at = size_t(row) * size_t(m_headings.size()) + size_t(column);
    if (row < 0 || column < 0 || column >= m_headings.size() || at >= m_ends.size())
        return QString();
    const quint32 begin = at == 0 ? 0 : m_ends[at - 1];
    return QString::fromUtf8(m_text.data() + begin, m_ends[at] - begin);
}

void ReportRows::reserve(int rows)
{
    // Room for the cells, and for texts of a usual length, so that a long fill seldom
    // moves what it has collected.
    const size_t cells = size_t(qMax(0, rows)) * size_t(m_columns);
    m_ends.reserve(cells);
    m_text.reserve(cells * 16);
}

void ReportRows::endCell() { m_ends.push_back(quint32(m_text.size())); }

void ReportRows::add(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    addUtf8(utf8.constData(), utf8.size());
}

void ReportRows::addUtf8(const char *data, qsizetype size)
{
    if (size > 0)
        m_text.append(trimBlanksOnly(std::string_view(data, size_t(size))));
    endCell();
}

std::vector<QString> ReportRows::take()
{
    std::vector<QString> cells;
    cells.reserve(m_ends.size());
    quint32 begin = 0;
    for (const quint32 end : m_ends) {
        cells.push_back(QString::fromUtf8(m_text.data() + begin, end - begin));
        begin = end;
    }
    m_text = {};
    m_ends = {};
    return cells;
}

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
    if (m_equalWidths)
        shareWidthEqually();
}

void ReportList::hideColumn(int column)
{
    if (!m_hidden.contains(column))
        m_hidden.append(column);
    header()->setMinimumSectionSize(0);
    header()->resizeSection(column, 0);
}

void ReportList::setEqualColumnWidths(bool equal)
{
    m_equalWidths = equal;
    if (equal)
        shareWidthEqually();
}

void ReportList::shareWidthEqually()
{
    const int visible = columnCount() - int(m_hidden.size());
    if (visible <= 0)
        return;
    const int width = qMax(1, viewport()->width() / visible);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, m_hidden.contains(c) ? 0 : width);
}

void ReportList::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (m_equalWidths)
        shareWidthEqually();
}

void ReportList::clear() { m_model->clear(); }

void ReportList::setRows(ReportRows &&rows)
{
    m_model->setRows(std::move(rows));
    if (m_model->rowCount() > 0) {
        widenColumnsOnce();
        selectRow(0);
    }
}

void ReportList::widenColumnsOnce()
{
    // The first rows shown widen each column to fit its texts (looking at a few rows
    // only, so a long list fills as fast as a short one); the user may resize them.
    if (m_widened || m_equalWidths)
        return;
    m_widened = true;
    header()->setResizeContentsPrecision(50);
    for (int c = 0; c < columnCount(); ++c)
        if (!m_hidden.contains(c))
            setColumnWidth(c, qBound(110, sizeHintForColumn(c) + 12, 420));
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

void ReportList::appendRow(const QStringList &cells)
{
    const int selected = selectedRow();
    QList<QStringList> rows;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columnCount(); ++c)
            row << text(r, c);
        rows << row;
    }
    rows << cells;
    setRows(rows);
    if (selected >= 0)
        selectRow(selected);
}

QStringList ReportList::removeSelectedRow()
{
    const int selected = selectedRow();
    if (selected < 0)
        return {};
    QStringList removed;
    QList<QStringList> rows;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columnCount(); ++c)
            row << text(r, c);
        if (r == selected)
            removed = row;
        else
            rows << row;
    }
    if (rows.isEmpty())
        clear();
    else
        setRows(rows);
    selectRow(std::min(selected, int(rows.size()) - 1));
    return removed;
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
