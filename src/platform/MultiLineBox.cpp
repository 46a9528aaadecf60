#include "platform/MultiLineBox.h"

#include "platform/DesktopKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>

namespace platform {

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineBox::enforceMaxLength);
}

void MultiLineBox::setText(const QString &text)
{
    setPlainText(text);
}

void MultiLineBox::setMaxLength(int length)
{
    m_maxLength = length;
    enforceMaxLength();
}

qsizetype MultiLineBox::room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    return m_maxLength - (toPlainText().size() - selected);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    // A key that types (a character, or Enter's line break) goes in only when it fits;
    // Delete and the other editing keys never type, whatever text they carry.
    const QString text = event->text();
    const bool types = !text.isEmpty() && !(event->modifiers() & Qt::ControlModifier) &&
                       !isEditingKey(event) &&
                       (text.at(0) >= QLatin1Char(' ') || text == QLatin1String("\r"));
    if (m_maxLength > 0 && types && room() < text.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_maxLength > 0 && !event->commitString().isEmpty()) {
        const QString fits = fittingPart(event->commitString(), room());
        if (fits.size() != event->commitString().size())
            event->setCommitString(fits, event->replacementStart(), event->replacementLength());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    if (m_maxLength <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Line breaks as the box keeps them, so that each counts as one character.
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.insertText(fittingPart(text, room()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineBox::enforceMaxLength()
{
    if (m_trimming || m_maxLength <= 0)
        return;
    const QString current = toPlainText();
    if (current.size() <= m_maxLength)
        return;
    // A text set by the program: keep the first characters up to the limit (whole
    // characters only), and the cursor where it was.
    m_trimming = true;
    QTextCursor cursor = textCursor();
    const QString kept = fittingPart(current, m_maxLength);
    const int position = qMin(cursor.position(), int(kept.size()));
    setPlainText(kept);
    cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    m_trimming = false;
}

} // namespace platform
