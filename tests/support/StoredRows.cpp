#include "support/StoredRows.h"

namespace testing {

QList<QStringList> storedRows(core::Db &db, const char *statement)
{
    QList<QStringList> result;
    core::Query query(db, statement);
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row << query.text(c);
        result << row;
    }
    return result;
}

} // namespace testing
