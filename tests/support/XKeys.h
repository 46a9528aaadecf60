#pragma once

#include <QString>
#include <Qt>

namespace testing {

// The text a key carries as an X server delivers it: the character a key types, and
// the control characters of Backspace, Tab, Enter, Escape and Delete (U+007F); ""
// for the arrows, Home, End and the function keys. With Control a letter carries its
// control code; with Alt, its letter.
QString xText(Qt::Key key, Qt::KeyboardModifiers modifiers);

// Presses and releases a key, with its X text, where the user's keys arrive: the open
// popup (a menu, a calendar), else the focus widget, else the active window; then
// delivers what is pending.
void xKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text key by key where the user's keys arrive, each key with its character.
void xType(const QString &text);

} // namespace testing
