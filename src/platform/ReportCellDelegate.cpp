#include "platform/ReportCellDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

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
// Lays a text out as one line of the given width, as an item view lays out a cell's text.
QTextLine oneLine(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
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
        // The text box inside the cell's margins, the line centred in its height, the
        // text elided when it is wider than the box, as the style places it; the text is
        // laid out once, and again only when it must be elided.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect box = cell.rect.adjusted(margin, 0, -margin, 0);
        QTextLayout layout(cell.text, cell.font);
        QTextLine line = oneLine(layout, box.width());
        if (line.naturalTextWidth() > box.width()) {
            layout.setText(QFontMetricsF(cell.font).elidedText(cell.text, cell.textElideMode,
                                                               box.width()));
            line = oneLine(layout, box.width());
        }
        const int top = box.top() + (box.height() - qRound(line.height())) / 2;
        layout.draw(painter, QPointF(box.left(), top));
    }
    painter->restore();
}

} // namespace platform
