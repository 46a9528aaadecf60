#include "platform/MultiLineBox.h"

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

void MultiLineBox::enforceMaxLength()
{
    if (m_trimming || m_maxLength <= 0)
        return;
    const QString current = toPlainText();
    if (current.size() <= m_maxLength)
        return;
    // Keep the first characters up to the limit, and the cursor where it was.
    m_trimming = true;
    QTextCursor cursor = textCursor();
    const int position = qMin(cursor.position(), m_maxLength);
    setPlainText(current.left(m_maxLength));
    cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    m_trimming = false;
}

} // namespace platform
