/*
 * Builds key events that carry the text an X server would give and sends them straight to the
 * widget that would receive them. Press and release look for that widget separately, because a
 * press can move the focus or close a popup; pending events run after each key.
 */
#include "support/XKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace testing {

QString xText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(0x1b));
    case Qt::Key_Delete:
        return QString(QChar(0x7f));
    default:
        break;
    }
    // From Space to AsciiTilde Qt's key codes equal the ASCII codes, so the cast below gives the
    // character. Keys outside that range that were not handled above carry no text.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return QString();
    QChar ch{char16_t(key)};
    // Letter keys have the codes of capitals, so without Shift the text is lowered. Control is
    // tested first and wins over Shift: Ctrl+C gives 67 - 65 + 1 = 3, with or without it.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (modifiers & Qt::ControlModifier)
            return QString(QChar(char16_t(key - Qt::Key_A + 1)));
        if (!(modifiers & Qt::ShiftModifier))
            ch = ch.toLower();
    }
    return QString(ch);
}

namespace {
QWidget *keyTarget()
{
    // An open popup takes every key: its focus widget (a calendar's day table), or the
    // popup itself (a menu).
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void send(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *target = keyTarget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // The press may delete the target, so it is not used after this call.
    QApplication::sendEvent(target, &press);
    // The release goes where the focus is after the press, as on a real display.
    if (QWidget *after = keyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(after, &release);
    }
    QApplication::processEvents();
}
} // namespace

void xKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send(key, modifiers, xText(key, modifiers));
}

void xType(const QString &text)
{
    for (const QChar ch : text) {
        // Qt names a letter key by its capital: "a" is sent as Key_A with the text "a", "A" as
        // Key_A with Shift. Other characters go without Shift, even those a keyboard needs it for,
        // such as "!".
        const QChar upper = ch.toUpper();
        const bool shifted = ch.isUpper();
        send(Qt::Key(upper.unicode()), shifted ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
    }
}

} // namespace testing
