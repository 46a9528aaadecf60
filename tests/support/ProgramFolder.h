#pragma once

#include "core/storage/Database.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace testing {

// A fresh program folder in a temporary folder, with a new db1.mdb holding the whole
// schema, the program set to use it, and the shared connection Conn open on it.
class ProgramFolder
{
public:
    explicit ProgramFolder(bool openConn = true);
    // The program set to use the db1.mdb already in `existing` (made by another process),
    // with Conn open on it; the folder is left in place.
    explicit ProgramFolder(const QString &existing);
    ~ProgramFolder();

    QString path() const { return m_path; }
    QString databasePath() const;
    // A connection of the test's own to the same file, for setting up and checking rows.
    core::Db &db() { return *m_db; }

    // Adds a login with the given password (hashed as the login tool does).
    void addLogin(const QString &name, const QString &password);
    // Puts in place of db1.mdb a file that is no SQLite database (the head of an Access
    // file), which the program must refuse; false when it could not be written.
    bool replaceWithAccessFile();

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<core::Db> m_db;
};

} // namespace testing
