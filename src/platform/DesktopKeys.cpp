#include "platform/DesktopKeys.h"

#include "platform/FocusKeeper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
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

bool isCloseChildKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F4 &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The active child window of the main window that holds widget; nullptr when widget is
// not in a main window's MDI area.
QMdiSubWindow *activeChildOf(QWidget *widget)
{
    QWidget *top = widget->window();
    auto *area = top ? top->findChild<QMdiArea *>() : nullptr;
    return area ? area->activeSubWindow() : nullptr;
}

// The one enabled, visible button of the active child window whose access key this is;
// nullptr when there is none or more than one.
QAbstractButton *childWindowButton(const QKeySequence &key)
{
    QWidget *active = QApplication::activeWindow();
    auto *area = active ? active->findChild<QMdiArea *>() : nullptr;
    QMdiSubWindow *frame = area ? area->activeSubWindow() : nullptr;
    if (!frame || !frame->widget())
        return nullptr;
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : frame->widget()->findChildren<QAbstractButton *>()) {
        if (button->shortcut() != key || !button->isEnabled() || !button->isVisible())
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

} // namespace

void DesktopKeys::install()
{
    if (!qApp || qApp->findChild<DesktopKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DesktopKeys(qApp));
    FocusKeeper::install();
}

bool DesktopKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!watched->isWidgetType())
            break;
        // An open menu and the menu bar take their keys as they come, Alt held or not.
        if (qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))
            break;
        if (isCloseChildKey(key)) {
            // The window manager binds nothing to this key on every desktop, nor does
            // Qt's key scheme: the program closes the child window itself.
            if (QMdiSubWindow *child = activeChildOf(static_cast<QWidget *>(watched))) {
                child->close();
                return true;
            }
            break;
        }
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
    case QEvent::Shortcut: {
        // An access key taken both by the main window's menu bar and by a button of the
        // active child window ("&Help" and "Searc&h") presses the button, as on the
        // classic desktop, instead of only moving the focus between the two.
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!shortcut->isAmbiguous())
            break;
        QAbstractButton *button = childWindowButton(shortcut->key());
        if (!button)
            break;
        QShortcutEvent pressed(shortcut->key(), shortcut->shortcutId(), false);
        QCoreApplication::sendEvent(button, &pressed);
        return true;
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

bool isEditingKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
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
