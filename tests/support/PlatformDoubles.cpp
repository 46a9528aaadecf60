/*
 * Each double takes over a process-wide setting in its constructor, keeps what was there and puts
 * it back in its destructor. Doubles of one kind must therefore end in the reverse order of their
 * making, as scoped objects do.
 */
#include "support/PlatformDoubles.h"

#include <QFile>

namespace testing {

RecordingStarter::RecordingStarter(bool succeed)
    : m_previous(platform::setProgramStarter(this)), m_succeed(succeed)
{
}

RecordingStarter::~RecordingStarter() { platform::setProgramStarter(m_previous); }

bool RecordingStarter::start(const QString &program, const QStringList &)
{
    started << program;
    return m_succeed;
}

EndRecorder::EndRecorder()
    : m_previous(platform::setEndHandler([this](int code) { codes << code; }))
{
}

EndRecorder::~EndRecorder() { platform::setEndHandler(m_previous); }

FakePath::FakePath(const QStringList &programs) : m_saved(qgetenv("PATH"))
{
    for (const QString &name : programs) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\n");
        file.close();
        // A search for programs along PATH passes over a file without the execute bit.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The whole PATH is replaced, so programs installed on the machine are not found by it.
    qputenv("PATH", m_dir.path().toLocal8Bit());
}

FakePath::~FakePath() { qputenv("PATH", m_saved); }

} // namespace testing
