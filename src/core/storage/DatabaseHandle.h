#pragma once

// The raw SQLite handle of a connection, for benchmarks and tests that compare with
// or reach under the storage layer. Windows never include this header.
#include "core/storage/Database.h"

namespace core {

sqlite3 *rawHandle(Db &db);

} // namespace core
