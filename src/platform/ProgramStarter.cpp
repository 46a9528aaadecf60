/*
 * Hands each launch to the installed starter or, with none set, to QProcess as a detached process;
 * the starter is borrowed, never deleted here.
 */
#include "platform/ProgramStarter.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
ProgramStarter *g_starter = nullptr;
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    // findProgram's empty result for "not found" can be passed straight in: it fails before
    // reaching any starter.
    if (program.isEmpty())
        return false;
    if (g_starter)
        return g_starter->start(program, arguments);
    return QProcess::startDetached(program, arguments);
}

ProgramStarter *setProgramStarter(ProgramStarter *starter)
{
    ProgramStarter *previous = g_starter;
    g_starter = starter;
    return previous;
}

QString findProgram(const QStringList &names)
{
    for (const QString &name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

} // namespace platform
