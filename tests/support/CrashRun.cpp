/*
 * Runs a program as a forked child with its output on a pipe, lets a callback choose the moment of
 * its death, and sorts out afterwards how it really ended. One loop reads the pipe against two
 * deadlines, the silence limit and the chosen kill time. After the loop the child is killed and
 * reaped in every case, the rest of the pipe is drained, and only then is the result judged from
 * the loop's flags and the wait status together.
 */
#include "support/CrashRun.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace testing
{

namespace
{
qint64 nowMicroseconds()
{
    // The monotonic clock does not jump when the system time is set, so deadlines built on it
    // hold.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Waits up to `microseconds` for the pipe to be readable; false when the time ran out.
bool readable(int fd, qint64 microseconds)
{
    pollfd watched{fd, POLLIN, 0};
    // ppoll takes nanoseconds, so a short kill delay is not rounded to whole milliseconds: 1500000
    // becomes 1 s and 500000000 ns.
    const timespec wait{time_t(microseconds / 1000000), long(microseconds % 1000000) * 1000};
    for (;;) {
        const int ready = ppoll(&watched, 1, &wait, nullptr);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true; // the read that follows reports the failure
    }
}
} // namespace

KilledRun runUntilKilled(const QString &program, const QStringList &arguments,
                         const std::function<qint64(const QString &line)> &onLine, int silenceMs)
{
    KilledRun run;
    // Everything the child needs is made before the fork: between fork and exec it only
    // calls what is safe there.
    std::vector<QByteArray> texts{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    // These pointers lead into the arrays in texts, which must stay unchanged until execv has run.
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) {
        run.fault = QStringLiteral("no pipe");
        return run;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        run.fault = QStringLiteral("no fork");
        return run;
    }
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    // While the parent held this end open, read would never report the end of the pipe.
    close(ends[1]);

    QByteArray pending;
    qint64 killAt = -1;
    bool ended = false; // the pipe reached its end: the process closed it or died
    bool silent = false;
    qint64 lastHeard = nowMicroseconds();
    while (!ended) {
        const qint64 now = nowMicroseconds();
        if (killAt >= 0 && now >= killAt)
            break;
        qint64 wait = lastHeard + qint64(silenceMs) * 1000 - now;
        if (wait <= 0) {
            silent = true;
            break;
        }
        // Wakes at the kill time even if the child writes nothing more. The difference is above
        // zero, as the check at the top of the loop has passed.
        if (killAt >= 0)
            wait = qMin(wait, killAt - now);
        if (!readable(ends[0], wait))
            continue;
        char buffer[8192];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ended = true;
            break;
        }
        lastHeard = nowMicroseconds();
        pending.append(buffer, got);
        // A read can bring several lines or part of one: "ab\ncd" yields "ab" and leaves "cd"
        // pending for the next read.
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            run.lines << line;
            if (killAt < 0) {
                const qint64 delay = onLine(line);
                if (delay >= 0)
                    killAt = nowMicroseconds() + delay;
            }
        }
    }
    // Also sent to a child that has already died: until waitpid reaps it, its process id cannot
    // pass to another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // What it wrote before it died is still in the pipe.
    for (;;) {
        char buffer[8192];
        const ssize_t got = read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        pending.append(buffer, got);
    }
    close(ends[0]);
    // Lines found only now are recorded but not given to onLine, and a rest without a line break
    // is dropped.
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
        run.lines << QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
    }

    // The status alone is not enough, because a silent child and one that merely closed its output
    // get the same SIGKILL.
    run.killed = !ended && !silent && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (silent)
        run.fault = QStringLiteral("silent for %1 ms").arg(silenceMs);
    else if (!run.killed)
        run.fault = WIFEXITED(status)
                        ? QStringLiteral("ended by itself with status %1").arg(WEXITSTATUS(status))
                        : QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
    return run;
}

} // namespace testing
