#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts another program without waiting for it. Tests install a starter of their own
// that records what would have been started.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // Starts program (a full path) with arguments; false when it could not be started.
    virtual bool start(const QString &program, const QStringList &arguments) = 0;
};

// Starts a program through the installed starter (the system's by default).
bool startProgram(const QString &program, const QStringList &arguments = {});

// Installs (or, with nullptr, removes) a starter; returns the previous one.
ProgramStarter *setProgramStarter(ProgramStarter *starter);

// The full path of the first of the named programs found on the PATH, or "" when none is.
QString findProgram(const QStringList &names);

} // namespace platform
