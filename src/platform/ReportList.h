#pragma once

#include "platform/ReportRows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTreeView>

#include <string>
#include <vector>

namespace platform {

// A light table of texts for the report-style list: every cell's text packed one
// after another as UTF-8 in one buffer, so that a fill of many rows allocates almost
// nothing; a cell becomes a string only when it is shown or asked for.
class ReportListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeadings(const QStringList &headings);
    // Replaces every row at once; cells holds rowCount * columnCount texts, row by row,
    // each trimmed of blanks.
    void setCells(std::vector<QString> &&cells);
    // Replaces every row at once with the rows of one fill.
    void setRows(ReportRows &&rows);
    void clear();
    // Adds one row at the end (its texts trimmed, missing cells empty).
    void appendRow(const QStringList &cells);
    // Removes one row; false when there is no such row.
    bool removeRowAt(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell's whole text, line breaks included; "" outside the table.
    QString cell(int row, int column) const;
    // The texts of one row.
    QStringList rowCells(int row) const;

private:
    // Where a cell's text begins in m_text.
    quint32 cellBegin(size_t at) const { return at == 0 ? 0 : m_ends[at - 1]; }
    int columns() const { return qMax(1, int(m_headings.size())); }
    QStringList m_headings;
    std::string m_text;          // every cell's text as UTF-8, one after another
    std::vector<quint32> m_ends; // where each cell's text ends in m_text
    int m_rows = 0;
};

// The report-style list: headings, hidden zero-width columns, one line per row, the
// first row selected after a fill, and a pick signal for a click anywhere in the list,
// a move of the current row by keyboard, or Space. A list with rows always has one
// selected row: a click below the rows or a Ctrl+click keeps the selection as it was.
class ReportList : public QTreeView
{
    Q_OBJECT
public:
    explicit ReportList(QWidget *parent = nullptr);

    void setHeadings(const QStringList &headings);
    // Hides a column by giving it no width (its texts are still there).
    void hideColumn(int column);

    void clear();
    // Replaces the rows and selects the first one; the columns widen to their texts.
    void setRows(ReportRows &&rows);
    void setRows(const QList<QStringList> &rows);
    // Adds one row at the end without a refill, the columns widened to its texts as a
    // fill widens them; into an empty list, that row is selected.
    void appendRow(const QStringList &cells);
    // Removes the selected row and returns its texts (empty when none is selected); the
    // row that took its place, or else the new last row, is selected.
    QStringList removeSelectedRow();
    // Gives every shown column the same width, filling the list's width.
    void setEqualColumnWidths(bool equal);

    int rowCount() const;
    int columnCount() const;
    QString text(int row, int column) const;
    // The selected row, or -1 when none is selected.
    int selectedRow() const;
    void selectRow(int row);

    ReportListModel *listModel() const { return m_model; }

signals:
    // A click anywhere in the list, on a row or on its empty part, a change of the
    // current row by keyboard (arrows, Home, End, page keys, a typed first letter), or
    // Space on the list (a pick of the current row).
    void listClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void widenColumns();
    void shareWidthEqually();
    // Selects the row again when Qt has left a list with rows without a selection.
    void keepSelection(int row);
    ReportListModel *m_model;
    QList<int> m_hidden;
    bool m_equalWidths = false;
    QHash<QString, int> m_widths; // texts measured in the list's font, by text
};

} // namespace platform
