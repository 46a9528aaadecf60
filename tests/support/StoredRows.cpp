/*
 * Steps through the query and copies each row's columns as text, in the order the statement gives
 * them; a statement without rows gives an empty list.
 */
#include "support/StoredRows.h"

namespace testing {

QList<QStringList> storedRows(core::Db &db, const char *statement, const QVariantList &values)
{
    QList<QStringList> result;
    core::Query query(db, statement, values);
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.columnCount(); ++c)
            row << query.text(c);
        result << row;
    }
    return result;
}

} // namespace testing
