#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace testing
{

struct KilledRun {
    QStringList lines;   // every whole line the process wrote to its standard output
    bool killed = false; // it ended by the SIGKILL asked for
    QString fault;       // else why not: it could not start, ended by itself or fell silent
};

// Starts program with arguments, its standard output a pipe, and hands each line it
// writes (without the line break) to onLine as it comes. onLine returns in how many
// microseconds from now the process is to be killed with SIGKILL, or a negative number
// for not yet; once a kill is set, further lines are read but not handed on. A process
// that writes nothing for silenceMs is killed as fallen silent. The lines it wrote
// before it died are all in the result, in order; a line cut short by the kill is not.
KilledRun runUntilKilled(const QString &program, const QStringList &arguments,
                         const std::function<qint64(const QString &line)> &onLine, int silenceMs);

} // namespace testing
