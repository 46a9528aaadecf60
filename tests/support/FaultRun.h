#pragma once

#include "support/FaultVfs.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace testing {

struct FaultRunOutcome {
    int failurePoints = 0; // the saves that met an injected failure
    bool stored = false;   // the last save succeeded without one
    QStringList faults;    // what went wrong at a failure point, one text each
};

// Runs save once for each N = 1, 2, ... with the Nth call of the given kind failing
// with code, until a save says it succeeded. save returns whether it said so (false
// when a failure reached it). After each failed save, a fresh connection must find the
// file at path passing integrity_check with exactly the rows it held before; once a
// save says it succeeded, the caller checks that it stored exactly what it should (a
// failure swallowed on the way shows there). The VFS must have been made before every
// connection the save uses was opened.
FaultRunOutcome runUnderFaults(FaultVfs &vfs, const QString &path, FaultVfs::Call call, int code,
                               const std::function<bool()> &save);

// What is off in a run ("" when nothing is): a fault it found, a fault the window showed
// (wrong, one text each), no failure met at all, or no save that got through. Logs the
// number of failure points met.
QString runMismatch(const FaultRunOutcome &outcome, const QStringList &wrong);

// Every row of every table of the file, for comparing before and after.
QStringList everyRow(const QString &path);
// The result of PRAGMA integrity_check on the file ("ok" when sound).
QString integrityOf(const QString &path);

} // namespace testing
