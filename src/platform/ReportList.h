#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTreeView>

#include <string>
#include <vector>

namespace platform {

class ReportRows;

// A light table of texts for the report-style list: every cell's text packed one
// after another as UTF-8 in one buffer, so that a fill of many rows allocates almost
// nothing; a cell becomes a string only when it is shown or asked for.
class ReportListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeadings(const QStringList &headings);
    // Replaces every row at once; cells holds rowCount * columnCount texts, row by row.
    void setCells(std::vector<QString> &&cells);
    // Replaces every row at once with the rows of one fill.
    void setRows(ReportRows &&rows);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell's text; "" outside the table.
    QString cell(int row, int column) const;

private:
    QStringList m_headings;
    std::string m_text;          // every cell's text as UTF-8, one after another
    std::vector<quint32> m_ends; // where each cell's text ends in m_text
    int m_rows = 0;
};

// Collects the rows of one fill; every text is trimmed of blanks on the way in.
class ReportRows
{
public:
    explicit ReportRows(int columns) : m_columns(columns) {}
    void reserve(int rows);
    // Adds one cell to the row being built; rows are complete every `columns` cells.
    void add(const QString &text);
    // The same from UTF-8 text (as the database gives it), without a string of its own.
    void addUtf8(const char *data, qsizetype size);
    // The cells added, one text each.
    std::vector<QString> take();
    int columns() const { return m_columns; }

private:
    friend class ReportListModel;
    void endCell();

    int m_columns;
    std::string m_text;
    std::vector<quint32> m_ends;
};

// The report-style list: headings, hidden zero-width columns, the first row
// selected after a fill, and a click signal for a click anywhere in the list.
class ReportList : public QTreeView
{
    Q_OBJECT
public:
    explicit ReportList(QWidget *parent = nullptr);

    void setHeadings(const QStringList &headings);
    // Hides a column by giving it no width (its texts are still there).
    void hideColumn(int column);
    // Visible columns share the list's width equally (kept when the list is resized).
    void setEqualColumnWidths(bool equal);

    void clear();
    // Replaces the rows and selects the first one.
    void setRows(ReportRows &&rows);
    void setRows(const QList<QStringList> &rows);
    // Appends one row; after appending to an empty list that row is selected.
    void appendRow(const QStringList &cells);
    // Removes the selected row and returns its cells (empty when none is selected);
    // the row that took its place, or the new last row, is then selected.
    QStringList removeSelectedRow();

    int rowCount() const;
    int columnCount() const;
    QString text(int row, int column) const;
    // The selected row, or -1 when none is selected.
    int selectedRow() const;
    void selectRow(int row);

    ReportListModel *listModel() const { return m_model; }

signals:
    // A click anywhere in the list, on a row or on its empty part.
    void listClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void shareWidthEqually();
    bool m_equalWidths = false;
    ReportListModel *m_model;
    void widenColumnsOnce();
    QList<int> m_hidden;
    bool m_widened = false;
};

} // namespace platform
