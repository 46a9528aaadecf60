#pragma once

#include "core/storage/Database.h"
#include "core/storage/Lookups.h"

#include <QString>

namespace platform {
class ControlSet;
}

// The shared connection and the routines every data window uses.
namespace core {

// Key filters over character codes: the code itself to pass it, 0 to drop it.
int ValidNum(int keyAscii);   // digits 0-9 and Backspace
int ValidAlpha(int keyAscii); // letters A-Z, a-z, the space and Backspace

// Empties the text boxes and editable combos (no entry left chosen), deselects the
// drop-down lists and sets the date pickers to now; other controls are left alone.
void ClearInputs(const platform::ControlSet &controls);
// Enables or disables the text boxes and combo boxes only.
void EnableInputs(const platform::ControlSet &controls, bool enabled);

// The number Add proposes for a new row (the largest in the column plus one), or 0
// after saying why there is none: a database failure, or no further number.
int proposeNextNumber(const QString &table, const QString &column);

// Closes every open window except the main window, asking nothing.
void UnloadForms();

// Sets the program folder and the defaults that every window relies on (message title).
void initProgram(const QString &folder);

// Runs a piece of work (a slot's database work); a failure shows its text in a message box
// with the program's title and returns false: a database failure (DbError) or a refusal
// (any other core::Failure) as it is, any other exception as an unexpected failure, so
// that a slot never ends the program.
bool runDb(const std::function<void()> &work);

} // namespace core
