#pragma once

#include "core/storage/Database.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace testing {

struct CrashRunOutcome {
    int kills = 0;      // the child processes killed while saving
    QStringList faults; // what a check found after a kill, one text each
};

// Kills a saving process again and again and checks the file after each kill. For each
// of `kills` rounds a child process (a fork of the test) opens the file at path and
// calls step(db, r) for ever, r being the next number of a random sequence of that
// round; the test kills it with SIGKILL at a random moment (from `seed`, so that every
// run kills at the same pace). After each kill a fresh connection must find
// integrity_check "ok" and check(db) must return "" (else what it found wrong).
CrashRunOutcome runWithKills(const QString &path, int kills, quint32 seed,
                             const std::function<void(core::Db &, quint32)> &step,
                             const std::function<QString(core::Db &)> &check);

} // namespace testing
