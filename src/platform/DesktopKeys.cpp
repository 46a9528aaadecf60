#include "platform/DesktopKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {

// Drops the lone half of a character that a length limit left behind.
class WholeCharacters : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar ch = input.at(i);
            const bool paired = ch.isHighSurrogate()
                                    ? i + 1 < input.size() && input.at(i + 1).isLowSurrogate()
                                    : !ch.isLowSurrogate() ||
                                          (i > 0 && input.at(i - 1).isHighSurrogate());
            if (!paired) {
                input.remove(i, 1);
                if (position > i)
                    --position;
                --i;
            }
        }
        return Acceptable;
    }
};

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void DesktopKeys::install()
{
    if (!qApp || qApp->findChild<DesktopKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DesktopKeys(qApp));
}

bool DesktopKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!watched->isWidgetType())
            break;
        if (isEnter(key)) {
            auto *button = qobject_cast<QAbstractButton *>(watched);
            if (button && button->isEnabled() && button->isVisible()) {
                button->click();
                return true;
            }
            break;
        }
        // An access key that no enabled control takes arrives as a key press; it is
        // not typing. (AltGr, which types on many keyboards, is not Alt.)
        if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty())
            return true;
        break;
    }
    case QEvent::Polish:
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && !box->validator())
            box->setValidator(new WholeCharacters(box));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString fittingPart(const QString &text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    qsizetype length = room;
    if (text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

} // namespace platform
