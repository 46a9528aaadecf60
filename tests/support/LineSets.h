#pragma once

#include "core/storage/Database.h"

#include <QString>

namespace testing {

// Whether every header row has exactly its whole set of lines: for each row of
// headerTable, the rows of lineTable whose lineKey equals its key number as many as
// its countColumn says, and no line row without its header. "" when so, else the
// first header (or line) found wrong.
QString wholeLineSets(core::Db &db, const QString &headerTable, const QString &key,
                      const QString &countColumn, const QString &lineTable,
                      const QString &lineKey);

} // namespace testing
