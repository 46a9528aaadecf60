#include "support/ProgramFolder.h"

#include "core/Module1.h"
#include "core/storage/Password.h"
#include "core/storage/Program.h"

#include <QFile>

namespace testing {

ProgramFolder::ProgramFolder(bool openConn)
{
    core::initProgram(m_dir.path());
    m_db = std::make_unique<core::Db>(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
    core::CloseConnection();
    if (openConn)
        core::OpenConnection();
}

ProgramFolder::~ProgramFolder()
{
    core::CloseConnection();
}

QString ProgramFolder::databasePath() const { return core::databasePath(); }

void ProgramFolder::addLogin(const QString &name, const QString &password)
{
    m_db->execute("INSERT INTO loginmaster (name, password) VALUES (?, ?)",
                  {name, core::hashPassword(password)});
}

bool ProgramFolder::replaceWithAccessFile()
{
    QFile file(core::databasePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray head = QByteArray("\0\1\0\0Standard Jet DB", 19).leftJustified(2048, '\0');
    return file.write(head) == head.size();
}

} // namespace testing
