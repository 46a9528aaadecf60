/*
 * Repeats a save with the failure placed one call later each time, and compares the database file
 * after each failed attempt with its state before the run. The comparison uses a text snapshot of
 * the rows and SQLite's own integrity check, each read through a newly opened connection. The
 * findings gather in the outcome, which is finally joined with the caller's own into one message.
 */
#include "support/FaultRun.h"

#include "core/storage/Database.h"
#include "core/storage/Schema.h"
#include "support/StoredRows.h"

namespace testing {

QStringList everyRow(const QString &path)
{
    core::Db db(path, core::Db::OpenMode::ExistingOnly);
    QStringList rows;
    for (const core::SchemaTable &table : core::schemaTables()) {
        // Ordering by rowid gives two snapshots of unchanged tables the same sequence, so plain
        // list comparison works. A row with the cells 1 and a in table T becomes "T:1|a".
        const QByteArray sql = QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                                   .arg(core::quotedName(table.name))
                                   .toUtf8();
        for (const QStringList &row : storedRows(db, sql.constData()))
            rows << table.name + QLatin1Char(':') + row.join(QLatin1Char('|'));
    }
    return rows;
}

QString runMismatch(const FaultRunOutcome &outcome, const QStringList &wrong)
{
    qInfo("%d failure points", outcome.failurePoints);
    QStringList off = outcome.faults + wrong;
    // A run that met no failure has shown nothing about failures, so it counts as off too.
    if (outcome.failurePoints == 0)
        off << QStringLiteral("no failure was met");
    if (!outcome.stored)
        off << QStringLiteral("no save got through");
    return off.join(QLatin1Char('\n'));
}

QString integrityOf(const QString &path)
{
    core::Db db(path, core::Db::OpenMode::ExistingOnly);
    // Only the first cell of the first row is kept; with no row the text is empty, which
    // runUnderFaults reports as a fault because it is not "ok".
    return storedRows(db, "PRAGMA integrity_check").value(0).value(0);
}

FaultRunOutcome runUnderFaults(FaultVfs &vfs, const QString &path, FaultVfs::Call call, int code,
                               const std::function<bool()> &save)
{
    FaultRunOutcome outcome;
    const QStringList before = everyRow(path);
    // If a save makes three calls of this kind and reports each failure, n = 1 to 3 fail and n = 4
    // gets through, leaving failurePoints at 3. The upper bound ends a run whose save never
    // succeeds.
    for (int n = 1; n <= 5000; ++n) {
        vfs.failAt(call, n, code);
        const bool said = save();
        const bool fired = vfs.fired();
        // A count that has not run out would otherwise go on into the caller's own database calls
        // after the run.
        vfs.disarm();
        // A save that says it succeeded ends the run; the caller checks what it stored (a
        // failure injected after the save, in a list refill, may have been shown too).
        if (said) {
            outcome.stored = true;
            return outcome;
        }
        // Without an injected failure the refusal has another cause, and moving the failure
        // further along would prove nothing.
        if (!fired) {
            outcome.faults << QStringLiteral("the save failed with no failure injected");
            return outcome;
        }
        ++outcome.failurePoints;
        const QString at = QStringLiteral("failure %1: ").arg(n);
        const QString integrity = integrityOf(path);
        if (integrity != QLatin1String("ok"))
            outcome.faults << at + QStringLiteral("integrity_check: ") + integrity;
        else if (everyRow(path) != before)
            outcome.faults << at + QStringLiteral("the rows changed");
    }
    outcome.faults << QStringLiteral("the save never got through");
    return outcome;
}

} // namespace testing
