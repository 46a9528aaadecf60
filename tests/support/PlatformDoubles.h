#pragma once

#include "platform/ProgramEnd.h"
#include "platform/ProgramStarter.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

// Records the programs a window would start instead of starting them.
class RecordingStarter : public platform::ProgramStarter
{
public:
    // succeed: what start() answers (false stands for a program that fails to start).
    explicit RecordingStarter(bool succeed = true);
    ~RecordingStarter() override;
    bool start(const QString &program, const QStringList &arguments) override;

    QStringList started;

private:
    platform::ProgramStarter *m_previous;
    bool m_succeed;
};

// Records each request to end the program instead of ending it.
class EndRecorder
{
public:
    EndRecorder();
    ~EndRecorder();
    QList<int> codes;

private:
    platform::EndHandler m_previous;
};

// A PATH made of one temporary folder that holds empty programs of the given names.
class FakePath
{
public:
    explicit FakePath(const QStringList &programs);
    ~FakePath();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

} // namespace testing
