/*
 * Points the program at a folder, opens the test's own connection to the database there, and then
 * the shared one. The two are separate, so the test can set up and check rows while the program
 * works through its own.
 */
#include "support/ProgramFolder.h"

#include "core/Module1.h"
#include "core/storage/Password.h"
#include "core/storage/Program.h"

#include <QFile>

namespace testing {

// Only this constructor fills m_dir, so only a folder made here is deleted at the end. m_path
// reads m_dir and must stay declared after it.
ProgramFolder::ProgramFolder(bool openConn) : m_dir(std::in_place), m_path(m_dir->path())
{
    core::initProgram(m_path);
    m_db = std::make_unique<core::Db>(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
    // With openConn false the shared connection is thus closed, even if one was open before.
    core::CloseConnection();
    if (openConn)
        core::OpenConnection();
}

ProgramFolder::ProgramFolder(const QString &existing) : m_path(existing)
{
    core::initProgram(m_path);
    m_db = std::make_unique<core::Db>(core::databasePath(), core::Db::OpenMode::ExistingOnly);
    core::OpenConnection();
}

ProgramFolder::~ProgramFolder()
{
    // The members go after this, m_db before m_dir, so the folder is removed last.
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
    // The length is given because the text starts with a NUL byte, where a plain C string would
    // end.
    const QByteArray head = QByteArray("\0\1\0\0Standard Jet DB", 19).leftJustified(2048, '\0');
    return file.write(head) == head.size();
}

} // namespace testing
