#pragma once

#include <QString>

namespace testing {

// Runs SQL (several statements allowed) on the file at path through a bare SQLite
// connection of its own, as another program would; fails the test on an error.
void sqlExec(const QString &path, const char *sql);

// Ways a file gets damaged behind the program's back.
enum class Damage {
    CutToNothing, // the file truncated to zero bytes
    TablePage,    // the first page of a table's rows made unreadable
    Schema,       // the statement that made a table, as the file keeps it, cut short
    Header,       // the file's first bytes overwritten with other bytes
};
// Damages the file at path as told (table: the table whose page or statement is hit);
// fails the test when that cannot be done.
void damage(const QString &path, Damage how, const char *table = "Customer");

// A process that dies while it creates the file at path, with pages already written:
// the file and a hot journal beside it are left.
void crashWhileCreating(const QString &path);

} // namespace testing
