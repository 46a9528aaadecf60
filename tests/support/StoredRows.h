#pragma once

#include "core/storage/Database.h"

#include <QList>
#include <QStringList>

namespace testing {

// Every row of a statement run on a connection with the values bound, as its columns' texts.
QList<QStringList> storedRows(core::Db &db, const char *statement, const QVariantList &values = {});

} // namespace testing
