#pragma once

#include <QList>

namespace testing {

// A test-only SQLite VFS that passes every call to the default one, but can fail the
// Nth write, sync or lock (counted over every file it opens) with an I/O error or
// "disk full". While it exists it is the default VFS, so every connection opened
// meanwhile goes through it; the previous default comes back when it is destroyed.
class FaultVfs
{
public:
    enum class Call { Write, Sync, Lock };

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

    // The failures a fault test runs through: a write failing with an I/O error and with
    // "disk full", a sync and a lock failing with an I/O error.
    struct Kind {
        const char *name;
        Call call;
        int code;
    };
    static const QList<Kind> &kinds();
};

} // namespace testing
