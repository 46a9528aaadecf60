#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line text box: plain text, both scroll bars, a length limit, and Tab
// moving on to the next control instead of typing a tab. Typed, committed or pasted
// text goes in at the cursor only as far as it fits, never cutting a character in two;
// the text already in the box stays whole.
class MultiLineBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // Runs the change handlers, exactly as typing does.
    void setText(const QString &text);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The characters that can still go in at the cursor (its selection replaced).
    qsizetype room() const;
    void enforceMaxLength();
    int m_maxLength = 0; // 0: no limit
    bool m_trimming = false;
};

} // namespace platform
