#pragma once

#include <QObject>

class QKeyEvent;

namespace platform {

// The keyboard of the classic desktop, for every window of the program at once (an
// event filter on the application):
// - Enter on a focused button presses it, as Space does; in a text box Enter presses
//   nothing;
// - Alt with a key that no enabled access key takes types nothing into any box; keys
//   going to an open menu or to the menu bar pass untouched (Alt held while choosing);
// - Ctrl+F4 closes the active child window of the main window, as its close box does;
// - a single-line box's length limit never cuts inside a character (half of an emoji
//   pasted at the limit is dropped, not stored).
class DesktopKeys : public QObject
{
    Q_OBJECT
public:
    // Installs the filter on the running application, once, with the FocusKeeper.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

// Whether the key edits or moves in a box (Delete, Backspace, the arrows, Home, End)
// rather than typing, whatever text it carries (Delete carries U+007F on X11).
bool isEditingKey(const QKeyEvent *key);

// The part of `text` that fits into `room` characters (UTF-16 units) without cutting
// a character in two.
QString fittingPart(const QString &text, qsizetype room);

} // namespace platform
