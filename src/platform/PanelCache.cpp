#include "platform/PanelCache.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

// The style that copies wide text-box panels; every other element goes to the base.
class PanelCacheStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // Only panels worth a copy: narrow ones are cheap; the editor inside a combo or a
        // date picker has its panel drawn by its control; a painter that scales or turns
        // would not draw the copy as the style draws the panel.
        const QWidget *parent = widget ? widget->parentWidget() : nullptr;
        if (element != PE_PanelLineEdit || !frame || frame->rect.width() < kWidePanel ||
            qobject_cast<const QComboBox *>(parent) ||
            qobject_cast<const QAbstractSpinBox *>(parent) ||
            painter->worldTransform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QString key = QStringLiteral("vardelon-panel:%1x%2:%3:%4:%5:%6:%7")
                                .arg(frame->rect.width())
                                .arg(frame->rect.height())
                                .arg(int(frame->state))
                                .arg(frame->lineWidth)
                                .arg(int(frame->features))
                                .arg(frame->palette.cacheKey())
                                .arg(ratio);
        QPixmap copy;
        if (!QPixmapCache::find(key, &copy)) {
            copy = QPixmap(frame->rect.size() * ratio);
            copy.setDevicePixelRatio(ratio);
            copy.fill(Qt::transparent);
            QStyleOptionFrame atOrigin = *frame;
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QPainter onCopy(&copy);
            QProxyStyle::drawPrimitive(element, &atOrigin, &onCopy, widget);
            onCopy.end();
            QPixmapCache::insert(key, copy);
        }
        painter->drawPixmap(frame->rect.topLeft(), copy);
    }

private:
    static constexpr int kWidePanel = 200;
};

} // namespace

void installPanelCache()
{
    if (dynamic_cast<PanelCacheStyle *>(QApplication::style()))
        return;
    // Over the style the application would use (a -style option or the desktop's choice).
    QApplication::setStyle(new PanelCacheStyle(QApplication::style()->name()));
}

} // namespace platform
