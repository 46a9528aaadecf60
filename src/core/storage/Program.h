#pragma once

#include <QString>

namespace core {

// The program's title: every message box without a title of its own shows it.
QString programTitle();

// The program's folder, where db1.mdb lives. main() sets it to the executable's
// folder; tests set it to a temporary folder.
void setProgramFolder(const QString &folder);
QString programFolder();
// The full path of db1.mdb in the program's folder.
QString databasePath();

} // namespace core
