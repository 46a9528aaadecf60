/*
 * Keeps the program's folder in one shared string; the database path is built from it, so set it
 * first.
 */
#include "core/storage/Program.h"

#include <QDir>

namespace core {

namespace {
QString g_folder;
}

QString programTitle() { return QStringLiteral("Vardelon Festrin"); }

void setProgramFolder(const QString &folder) { g_folder = QDir(folder).absolutePath(); }
QString programFolder() { return g_folder; }
QString databasePath() { return QDir(g_folder).filePath(QStringLiteral("db1.mdb")); }

} // namespace core
