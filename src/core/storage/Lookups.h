#pragma once

#include "core/storage/Database.h"

#include <QString>

// The shared connection and the lookups every data window uses; no widgets.
namespace core {

// The shared connection to db1.mdb, opened by OpenConnection and never closed.
Db &Conn();
bool hasConn();
// Opens the shared connection to the db1.mdb of the program's folder (an existing file
// only). Throws DbError (DatabaseRefused for a file that is not the program's database).
void OpenConnection();
// Drops the shared connection (tests start each case with a fresh file).
void CloseConnection();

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
// The message shown when Save in adding finds the number it proposed stored meanwhile
// (by another running copy of the program), with the next free number put in its place.
QString numberTakenMessage(const QString &taken, int proposed);

// The leading number of a text (0 when it has none) as a statement binds it: a whole
// number when it is one, so that a key box's "12abc" finds row 12; else the number.
QVariant boundNumber(const QString &text);

// The result column of the first row whose key column equals keyValue, as text ("" for
// none). The flag "N" compares the value as a number; any other flag as text.
QString GetFieldValue(const QString &table, const QString &keyColumn, const QString &resultColumn,
                      const QString &keyValue, const QString &dataType);
// Whether a row exists whose column equals value (compared as with GetFieldValue).
bool RecordExists(const QString &table, const QString &column, const QString &value,
                  const QString &dataType);

} // namespace core
