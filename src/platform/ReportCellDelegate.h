#pragma once

#include <QStyledItemDelegate>

namespace platform {

// Draws a report-style list's cells as the style draws an item view's text cells, but
// a plain cell (one line of text, left aligned, no icon, no check box, no focus frame)
// with its text laid out once: the style lays each text out three times (for its size,
// for eliding and for drawing), which is most of the time a long list takes to paint.
// Every other cell is drawn by the style itself.
class ReportCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

} // namespace platform
