#pragma once

#include "core/Database.h"

#include <QString>

namespace platform {
class ControlSet;
}

// The shared connection and the routines every data window uses.
namespace core {

// The shared connection to db1.mdb, opened by OpenConnection and never closed.
Db &Conn();
bool hasConn();
// Opens the shared connection to the db1.mdb of the program's folder (an existing file
// only). Throws DbError (DatabaseRefused for a file that is not the program's database).
void OpenConnection();
// Drops the shared connection (tests start each case with a fresh file).
void CloseConnection();

// Key filters over character codes: the code itself to pass it, 0 to drop it.
int ValidNum(int keyAscii);   // digits 0-9 and Backspace
int ValidAlpha(int keyAscii); // letters A-Z, a-z, the space and Backspace

// The largest value in a key column; tooLarge when it no longer fits a 16-bit signed
// whole number, so that no further number can be given.
struct MaxNo {
    int value = 0;
    bool tooLarge = false;
};
MaxNo GetMaxNo(const QString &table, const QString &column);
// The next record number (the largest plus one, 1 for an empty table), or 0 when no
// further number can be given.
int nextRecordNumber(const QString &table, const QString &column);
// The message shown when a table can give no further record number.
QString noFurtherNumberMessage();

// Empties the text boxes and editable combos, deselects the drop-down lists and sets
// the date pickers to now; other controls are left alone.
void ClearInputs(const platform::ControlSet &controls);
// Enables or disables the text boxes and combo boxes only.
void EnableInputs(const platform::ControlSet &controls, bool enabled);

// The result column of the first row whose key column equals keyValue, as text ("" for
// none). The flag "N" compares the value as a number; any other flag as text.
QString GetFieldValue(const QString &table, const QString &keyColumn, const QString &resultColumn,
                      const QString &keyValue, const QString &dataType);
// Whether a row exists whose column equals value (compared as with GetFieldValue).
bool RecordExists(const QString &table, const QString &column, const QString &value,
                  const QString &dataType);

// Closes every open window except the main window, asking nothing.
void UnloadForms();

// Runs a piece of work (a slot's database work); a failure shows its text in a message box
// with the program's title and returns false: a database failure (DbError) or a refusal
// (any other core::Failure) as it is, any other exception as an unexpected failure, so
// that a slot never ends the program.
bool runDb(const std::function<void()> &work);

} // namespace core
