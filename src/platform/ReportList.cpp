#include "platform/ReportList.h"

#include "platform/ReportCellDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace platform {

namespace {
// Widening looks at this many rows at most, so that a long list fills as fast as a
// short one.
constexpr int kRowsMeasured = 100;
constexpr int kNarrowest = 110;
constexpr int kWidest = 420;
// The widths of texts measured are kept up to this many texts.
constexpr qsizetype kWidthsKept = 4096;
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
    ReportRows rows(columns());
    for (const QString &cell : cells)
        rows.add(cell);
    cells.clear();
    setRows(std::move(rows));
}

void ReportListModel::setRows(ReportRows &&rows)
{
    // Emptying an empty table changes nothing: the views are not reset and redrawn.
    if (m_rows == 0 && rows.m_ends.empty())
        return;
    beginResetModel();
    m_text = std::move(rows.m_text);
    m_ends = std::move(rows.m_ends);
    rows.m_text = {};
    rows.m_ends = {};
    m_rows = int(m_ends.size() / size_t(columns()));
    endResetModel();
}

void ReportListModel::clear() { setCells({}); }

void ReportListModel::appendRow(const QStringList &cells)
{
    ReportRows row(columns());
    for (int c = 0; c < columns(); ++c)
        row.add(c < cells.size() ? cells.at(c) : QString());
    beginInsertRows(QModelIndex(), m_rows, m_rows);
    const quint32 offset = quint32(m_text.size());
    m_text.append(row.m_text);
    for (const quint32 end : row.m_ends)
        m_ends.push_back(offset + end);
    ++m_rows;
    endInsertRows();
}

bool ReportListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    const size_t first = size_t(row) * size_t(columns());
    const size_t last = first + size_t(columns()); // one past the row's last cell
    const quint32 begin = cellBegin(first);
    const quint32 length = m_ends[last - 1] - begin;
    m_text.erase(begin, length);
    m_ends.erase(m_ends.begin() + qsizetype(first), m_ends.begin() + qsizetype(last));
    for (size_t at = first; at < m_ends.size(); ++at)
        m_ends[at] -= length;
    --m_rows;
    endRemoveRows();
    return true;
}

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
    // A row is one line high: line breaks are drawn as blanks.
    QString text = cell(index.row(), index.column());
    for (QChar &ch : text)
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            ch = QLatin1Char(' ');
    return text;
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
    const quint32 begin = cellBegin(at);
    return QString::fromUtf8(m_text.data() + begin, m_ends[at] - begin);
}

QStringList ReportListModel::rowCells(int row) const
{
    QStringList cells;
    if (row < 0 || row >= m_rows)
        return cells;
    for (int c = 0; c < columnCount(); ++c)
        cells << cell(row, c);
    return cells;
}

ReportList::ReportList(QWidget *parent) : QTreeView(parent), m_model(new ReportListModel(this))
{
    setModel(m_model);
    setItemDelegate(new ReportCellDelegate(this));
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

void ReportList::clear()
{
    m_model->clear();
    // The emptied list is laid out at once, so that it is drawn once, not again when
    // Qt's delayed layout comes.
    doItemsLayout();
}

void ReportList::setRows(ReportRows &&rows)
{
    m_model->setRows(std::move(rows));
    if (m_model->rowCount() > 0) {
        widenColumns();
        selectRow(0);
    }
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
    m_model->appendRow(cells);
    // A row among those a fill measures widens the columns as the fill would.
    if (rowCount() <= kRowsMeasured)
        widenColumns();
    if (selectedRow() < 0)
        selectRow(rowCount() - 1);
}

QStringList ReportList::removeSelectedRow()
{
    const int row = selectedRow();
    const QStringList cells = m_model->rowCells(row);
    if (!m_model->removeRowAt(row))
        return {};
    selectRow(qMin(row, rowCount() - 1));
    return cells;
}

void ReportList::setEqualColumnWidths(bool equal)
{
    m_equalWidths = equal;
    if (equal)
        shareWidthEqually();
    else
        widenColumns();
}

void ReportList::widenColumns()
{
    // Each shown column widens (or narrows) to the widest text of the first rows and
    // its heading; the user may resize them afterwards.
    if (m_equalWidths) {
        shareWidthEqually();
        return;
    }
    // Measuring a text is costly (it is laid out as drawn), so a text measured before in
    // the list's font is not measured again, in this fill or a later one (a list is
    // mostly refilled with the texts it showed), and a column stops once it has reached
    // the widest.
    const QFontMetrics metrics(font());
    if (m_widths.size() > kWidthsKept)
        m_widths.clear();
    const int rows = qMin(rowCount(), kRowsMeasured);
    for (int c = 0; c < columnCount(); ++c) {
        if (m_hidden.contains(c))
            continue;
        int widest = header()->sectionSizeHint(c);
        for (int r = 0; r < rows && widest + 12 < kWidest; ++r) {
            const QString text = m_model->data(m_model->index(r, c)).toString();
            auto known = m_widths.constFind(text);
            if (known == m_widths.constEnd())
                known = m_widths.insert(text, metrics.horizontalAdvance(text));
            widest = qMax(widest, known.value());
        }
        setColumnWidth(c, qBound(kNarrowest, widest + 12, kWidest));
    }
}

void ReportList::shareWidthEqually()
{
    QList<int> shown;
    for (int c = 0; c < columnCount(); ++c)
        if (!m_hidden.contains(c))
            shown << c;
    if (shown.isEmpty())
        return;
    const int width = qMax(1, viewport()->width() / int(shown.size()));
    for (const int c : shown)
        setColumnWidth(c, width);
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

void ReportList::keepSelection(int row)
{
    if (rowCount() > 0 && selectedRow() < 0)
        selectRow(row >= 0 ? row : qMax(0, currentIndex().row()));
}

QItemSelectionModel::SelectionFlags ReportList::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    // Nothing ever deselects the selected row: a click on the empty part changes
    // nothing, and Ctrl+click or Ctrl+Space selects as a plain click does.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        command &= ~(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle);
        command |= QItemSelectionModel::ClearAndSelect;
    }
    return command;
}

void ReportList::mousePressEvent(QMouseEvent *event)
{
    const int before = selectedRow();
    QTreeView::mousePressEvent(event);
    keepSelection(before);
}

void ReportList::mouseReleaseEvent(QMouseEvent *event)
{
    const int before = selectedRow();
    QTreeView::mouseReleaseEvent(event);
    keepSelection(before);
    if (event->button() == Qt::LeftButton && isEnabled())
        emit listClicked();
}

void ReportList::keyPressEvent(QKeyEvent *event)
{
    // Space picks the current row, as a click on it does, also when it is the row
    // selected already (the first row after a fill).
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        const int current = currentIndex().row();
        if (current >= 0 && selectedRow() != current)
            selectRow(current);
        keepSelection(-1);
        if (selectedRow() >= 0 && isEnabled())
            emit listClicked();
        return;
    }
    const int before = selectedRow();
    QTreeView::keyPressEvent(event);
    // The selection follows the current row (Ctrl with an arrow moves only the
    // current row in Qt), and a new row is picked as a click picks it.
    const int current = currentIndex().row();
    if (current >= 0 && selectedRow() != current)
        selectRow(current);
    keepSelection(before);
    if (selectedRow() != before && isEnabled())
        emit listClicked();
}

void ReportList::changeEvent(QEvent *event)
{
    // Widths measured in another font no longer hold.
    if (event->type() == QEvent::FontChange)
        m_widths.clear();
    QTreeView::changeEvent(event);
}

void ReportList::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    if (m_equalWidths)
        shareWidthEqually();
}

} // namespace platform
