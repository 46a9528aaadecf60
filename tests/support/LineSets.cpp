/*
 * Compares the two tables with two queries and stops at the first disagreement: one counts the
 * lines of each header, the other looks for a line whose key no header has.
 */
#include "support/LineSets.h"

namespace testing {

QString wholeLineSets(core::Db &db, const QString &headerTable, const QString &key,
                      const QString &countColumn, const QString &lineTable,
                      const QString &lineKey)
{
    const QString h = core::quotedName(headerTable), k = core::quotedName(key),
                  n = core::quotedName(countColumn), l = core::quotedName(lineTable),
                  lk = core::quotedName(lineKey);
    // The inner count is tied to the header row of the outer query, so a header without lines
    // still comes out, with 0.
    core::Query headers(db, QStringLiteral("SELECT %1 AS k, %2 AS n, (SELECT count(*) FROM %3 "
                                           "WHERE %4 = %5.%1) AS lines FROM %5 ORDER BY %1")
                                .arg(k, n, l, lk, h));
    // A header that says 3 with 2 lines stored gives "3" against "2" and ends the check.
    while (headers.next())
        if (headers.text("n") != headers.text("lines"))
            return QStringLiteral("%1 %2 has %3 lines of its %4")
                .arg(headerTable, headers.text("k"), headers.text("lines"), headers.text("n"));
    core::Query orphans(db, QStringLiteral("SELECT %1 FROM %2 WHERE %1 NOT IN (SELECT %3 FROM %4) "
                                           "LIMIT 1")
                                .arg(lk, l, k, h));
    if (orphans.next())
        return QStringLiteral("lines of %1 %2 without their header").arg(headerTable, orphans.text(0));
    return QString();
}

} // namespace testing
