#include "support/ProgramFolder.h"

#include "core/Module1.h"
#include "core/Password.h"
#include "core/Program.h"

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

} // namespace testing
