#include "platform/ReportCellDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace platform {

namespace {
bool isPlainCell(const QStyleOptionViewItem &option)
{
    constexpr QStyleOptionViewItem::ViewItemFeatures kOther =
        QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
        QStyleOptionViewItem::HasDecoration;
    return !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           !(option.features & kOther) && option.direction == Qt::LeftToRight &&
           option.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
           !option.text.contains(QChar::LineSeparator);
}
} // namespace

void ReportCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (!isPlainCell(cell)) {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        return;
    }
    painter->save();
    painter->setClipRect(cell.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        painter->setFont(cell.font);
        // The text box inside the cell's margins, the line centred in its height, the
        // text elided when it is wider than the box, as the style places it.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect box = cell.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetricsF metrics(cell.font);
        const int lineHeight = qRound(metrics.ascent() + metrics.descent());
        const int top = box.top() + (box.height() - lineHeight) / 2;
        const QString shown = metrics.horizontalAdvance(cell.text) > box.width()
                                  ? metrics.elidedText(cell.text, cell.textElideMode, box.width())
                                  : cell.text;
        painter->drawText(QPointF(box.left(), top + metrics.ascent()), shown);
    }
    painter->restore();
}

} // namespace platform
