#include "support/CrashRun.h"

#include "support/FaultRun.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

namespace {
// The child: saves until it is killed; it never returns into the test.
[[noreturn]] void saveForEver(const QString &path, quint32 seed, int ready,
                              const std::function<void(core::Db &, quint32)> &step)
{
    try {
        core::Db db(path, core::Db::OpenMode::ExistingOnly);
        QRandomGenerator random(seed);
        const char started = 1;
        if (write(ready, &started, 1) != 1)
            _exit(3);
        for (;;)
            step(db, random.generate());
    } catch (...) {
        _exit(2);
    }
}
} // namespace

CrashRunOutcome runWithKills(const QString &path, int kills, quint32 seed,
                             const std::function<void(core::Db &, quint32)> &step,
                             const std::function<QString(core::Db &)> &check)
{
    CrashRunOutcome outcome;
    QRandomGenerator pace(seed);
    for (int round = 0; round < kills; ++round) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            outcome.faults << QStringLiteral("no pipe");
            return outcome;
        }
        const quint32 childSeed = pace.generate();
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            saveForEver(path, childSeed, pipeEnds[1], step);
        }
        close(pipeEnds[1]);
        char started = 0;
        const bool running = read(pipeEnds[0], &started, 1) == 1;
        close(pipeEnds[0]);
        // Between 0 and 40 ms of saving: many saves, and a kill inside one of them.
        if (running)
            usleep(useconds_t(pace.bounded(40000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QString at = QStringLiteral("kill %1: ").arg(round + 1);
        if (!running || !WIFSIGNALED(status)) {
            outcome.faults << at + QStringLiteral("the child stopped by itself (status %1)")
                                       .arg(status);
            continue;
        }
        ++outcome.kills;
        try {
            const QString integrity = integrityOf(path);
            if (integrity != QLatin1String("ok")) {
                outcome.faults << at + QStringLiteral("integrity_check: ") + integrity;
                continue;
            }
            core::Db db(path, core::Db::OpenMode::ExistingOnly);
            if (const QString wrong = check(db); !wrong.isEmpty())
                outcome.faults << at + wrong;
        } catch (const core::Failure &e) {
            outcome.faults << at + e.text();
        }
    }
    return outcome;
}

} // namespace testing
