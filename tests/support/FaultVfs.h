#pragma once

#include <QList>

namespace testing {

// A test-only SQLite VFS that passes every call to the default one, but can fail the
// Nth read, write, sync, lock, truncation or deletion of a file (counted over every file
// it opens; a deletion is how a commit ends, in this journal mode) with an I/O error or
// "disk full". It can also make db1.mdb, or its folder, behave as read-only, as they do
// for a user without the right to write them (the tests may run as the superuser,
// whom file permissions do not bind). While it exists it is the default VFS, so every
// connection opened meanwhile goes through it; the previous default comes back when it
// is destroyed.
class FaultVfs
{
public:
    enum class Call { Read, Write, Sync, Lock, Truncate, Delete };
    enum class ReadOnly {
        Nothing,
        File,   // a database opened for writing is opened for reading only
        Folder, // no journal can be made beside a database
    };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs &) = delete;
    FaultVfs &operator=(const FaultVfs &) = delete;

    // From now on, the nth call (1 for the next) of that kind fails with the SQLite
    // result code given (SQLITE_IOERR_WRITE, SQLITE_FULL, SQLITE_IOERR_FSYNC, ...).
    void failAt(Call call, int n, int code);
    // No further failure; counting stops.
    void disarm();
    // Whether the armed failure has happened.
    bool fired() const;
    // From now on, what behaves as read-only (for files opened from now on).
    void setReadOnly(ReadOnly what);

    // The failures a fault test runs through: a write failing with an I/O error and with
    // "disk full"; a read, a sync, a lock and the deletion of a journal failing with an
    // I/O error. Truncation is not among them: in this journal mode a save truncates no
    // file (only undoing one that grew the file does).
    struct Kind {
        const char *name;
        Call call;
        int code;
    };
    static const QList<Kind> &kinds();
};

} // namespace testing
