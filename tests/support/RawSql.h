#pragma once

#include <QString>

namespace testing {

// Runs SQL (several statements allowed) on the file at path through a bare SQLite
// connection of its own, as another program would; fails the test on an error.
void sqlExec(const QString &path, const char *sql);

// A process that dies while it creates the file at path, with pages already written:
// the file and a hot journal beside it are left.
void crashWhileCreating(const QString &path);

} // namespace testing
