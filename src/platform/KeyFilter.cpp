#include "platform/KeyFilter.h"

#include "platform/DesktopKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

KeyFilter::KeyFilter(KeyFilterFunction filter, QObject *parent)
    : QObject(parent), m_filter(std::move(filter))
{
}

void KeyFilter::install(QWidget *box, KeyFilterFunction filter)
{
    box->installEventFilter(new KeyFilter(std::move(filter), box));
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        return filterCommit(static_cast<QInputMethodEvent *>(event));
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Select all, copy, undo and redo change no text of their own.
    if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) ||
        key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
        return false;
    // Editing keys are not typing, whatever text they carry.
    if (isEditingKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty()) {
        // No character: arrows, Home, End and the like pass. A shortcut such as
        // paste with no text of its own is still dropped.
        return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut);
    }
    if (key->modifiers() & Qt::AltModifier)
        return true; // an access key that nothing took is not typing
    for (const QChar ch : text) {
        int code = ch.unicode();
        // With Control held a letter is its control code (Ctrl+V is 22), as on the
        // platforms that give that code as the key's text.
        if ((key->modifiers() & Qt::ControlModifier) && code < 128 && ch.isLetter())
            code &= 0x1f;
        if (m_filter(code) == 0)
            return true; // dropped: the box receives nothing
    }
    return false;
}

bool KeyFilter::filterCommit(QInputMethodEvent *event)
{
    // Text an input method commits (compose and dead keys) is typing too: each of its
    // characters passes the filter or is dropped, as a typed key would be.
    const QString commit = event->commitString();
    QString kept;
    for (const QChar ch : commit)
        if (m_filter(ch.unicode()) != 0)
            kept += ch;
    if (kept.size() == commit.size())
        return false;
    if (kept.isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0)
        return true;
    event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    return false;
}

} // namespace platform
