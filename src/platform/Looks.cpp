#include "platform/Looks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

namespace platform {

namespace {

// Boxes up to this many characters are sized to their limit.
constexpr int kShortLimit = 20;

// The buttons of a layout that holds buttons (and spacing) only; empty otherwise.
QList<QAbstractButton *> buttonsOnly(QLayout *layout)
{
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        auto *button = qobject_cast<QAbstractButton *>(item->widget());
        if (!button)
            return {};
        buttons << button;
    }
    return buttons.size() >= 2 ? buttons : QList<QAbstractButton *>{};
}

// Whether a spacer of the layout takes the room left over (a fixed gap does not).
bool hasStretch(const QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i)
        if (QSpacerItem *spacer = layout->itemAt(i)->spacerItem())
            if (spacer->expandingDirections() != Qt::Orientations())
                return true;
    return false;
}
// The layout, inside `layout`, that holds the widget itself.
QLayout *holderOf(QLayout *layout, const QWidget *widget)
{
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            if (QLayout *found = holderOf(inner, widget))
                return found;
    return nullptr;
}

bool isRow(const QLayout *layout)
{
    const auto *box = qobject_cast<const QBoxLayout *>(layout);
    return box && (box->direction() == QBoxLayout::LeftToRight ||
                   box->direction() == QBoxLayout::RightToLeft);
}

void shareButtonWidths(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            shareButtonWidths(inner);
    const QList<QAbstractButton *> buttons = buttonsOnly(layout);
    if (buttons.isEmpty())
        return;
    int width = 0;
    for (const QAbstractButton *button : buttons)
        width = qMax(width, button->sizeHint().width());
    for (QAbstractButton *button : buttons) {
        button->setFixedWidth(width);
        // A column keeps the buttons' own height; a row gives them its height.
        button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
    }
    // A row of buttons stays together instead of spreading over the window.
    if (isRow(layout) && !hasStretch(layout))
        static_cast<QBoxLayout *>(layout)->addStretch();
}

void sizeShortBoxes(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Inner editors of date pickers and combo boxes belong to their control.
        if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()) ||
            qobject_cast<QComboBox *>(box->parentWidget()))
            continue;
        const int limit = box->maxLength();
        if (limit <= 0 || limit > kShortLimit)
            continue;
        const QFontMetrics metrics(box->font());
        const int perCharacter =
            qMax(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int width = perCharacter * (limit + 1) + 2 * frame + 8;
        box->setFixedWidth(qMax(width, box->minimumSizeHint().width()));
        // In a row, the room the box no longer takes goes to the row's end, so that
        // the labels stay beside their boxes.
        QLayout *parentLayout = box->parentWidget() ? box->parentWidget()->layout() : nullptr;
        QLayout *row = parentLayout ? holderOf(parentLayout, box) : nullptr;
        if (isRow(row) && !hasStretch(row))
            static_cast<QBoxLayout *>(row)->addStretch();
    }
}

} // namespace

void tidyLooks(QWidget *window)
{
    if (!window)
        return;
    if (QLayout *layout = window->layout())
        shareButtonWidths(layout);
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->layout() && child->layout()->parentWidget() == child && child != window)
            shareButtonWidths(child->layout());
    sizeShortBoxes(window);
}

} // namespace platform
