/*
 * Puts a layer between SQLite and its default VFS that hands calls on and, when armed, returns an
 * error code in place of one chosen call. SQLite calls the free functions here through two method
 * tables, one for the VFS and one for open files. The armed failure, the read-only setting and the
 * real VFS are globals shared by those functions and the class, so only one FaultVfs may exist at
 * a time. Connections must be opened after it is made to pass through it.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace testing {

namespace {

// One failure to come: remaining counts down the matching calls, and fired stays set after the
// failure until the next arming.
struct Armed {
    bool on = false;
    FaultVfs::Call call = FaultVfs::Call::Write;
    int remaining = 0;
    int code = SQLITE_IOERR;
    bool fired = false;
};
Armed g_armed;
FaultVfs::ReadOnly g_readOnly = FaultVfs::ReadOnly::Nothing;
sqlite3_vfs *g_real = nullptr;
// SQLite keeps the pointer it is registered with, so this has static storage.
sqlite3_vfs g_vfs;

// Counts a call of a kind; true when this one is to fail.
bool failsNow(FaultVfs::Call call)
{
    // Calls of other kinds do not count. Once fired, later calls pass, so the rollback after a
    // failure meets a working file.
    if (!g_armed.on || g_armed.call != call || g_armed.fired)
        return false;
    // Armed with n = 3, the first two calls leave 2 and 1 and pass; the third reaches 0 and fails.
    if (--g_armed.remaining > 0)
        return false;
    g_armed.fired = true;
    return true;
}

// An open file: ours first, the default VFS's own file right after it.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, which of() casts back to the whole
    // File.
    sqlite3_file base;
    // The real file begins straight after this struct, in the space the constructor asks for
    // through szOsFile.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};
File *of(sqlite3_file *file) { return reinterpret_cast<File *>(file); }

int xClose(sqlite3_file *f) { return of(f)->real()->pMethods->xClose(of(f)->real()); }
int xRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    if (failsNow(FaultVfs::Call::Read))
        return g_armed.code;
    return of(f)->real()->pMethods->xRead(of(f)->real(), buffer, amount, offset);
}
int xWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    // The real write is skipped altogether, so a failed call leaves no partial data behind.
    if (failsNow(FaultVfs::Call::Write))
        return g_armed.code;
    return of(f)->real()->pMethods->xWrite(of(f)->real(), buffer, amount, offset);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (failsNow(FaultVfs::Call::Truncate))
        return g_armed.code;
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int xSync(sqlite3_file *f, int flags)
{
    if (failsNow(FaultVfs::Call::Sync))
        return g_armed.code;
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int xLock(sqlite3_file *f, int level)
{
    // Each step up in lock level is a call of its own and counts separately. Unlocking is never
    // made to fail.
    if (failsNow(FaultVfs::Call::Lock))
        return g_armed.code;
    return of(f)->real()->pMethods->xLock(of(f)->real(), level);
}
int xUnlock(sqlite3_file *f, int level)
{
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file *f) { return of(f)->real()->pMethods->xSectorSize(of(f)->real()); }
int xDeviceCharacteristics(sqlite3_file *f)
{
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}

// Version 1: no shared memory and no memory mapping, which a rollback journal needs not.
const sqlite3_io_methods g_methods = {
    1,       xClose,        xRead,       xWrite,       xTruncate,          xSync,
    xFileSize, xLock,       xUnlock,     xCheckReservedLock, xFileControl, xSectorSize,
    xDeviceCharacteristics, nullptr,     nullptr,      nullptr,            nullptr,
    nullptr, nullptr,
};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    File *ours = of(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it must be null before the
    // early return below.
    ours->base.pMethods = nullptr;
    if (g_readOnly == FaultVfs::ReadOnly::Folder && (flags & SQLITE_OPEN_MAIN_JOURNAL))
        return SQLITE_READONLY_DIRECTORY;
    // The create flag has to go along with the write flag, since SQLite allows it only together
    // with read-write. The real VFS then sees a plain read-only open.
    if (g_readOnly == FaultVfs::ReadOnly::File && (flags & SQLITE_OPEN_MAIN_DB) &&
        (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = g_real->xOpen(g_real, name, ours->real(), flags, outFlags);
    // Tests pMethods rather than rc: a real open that failed but set its methods still needs
    // closing, and SQLite does that only through ours.
    if (ours->real()->pMethods)
        ours->base.pMethods = &g_methods;
    return rc;
}
int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    // With a rollback journal in delete mode, removing the journal is what commits, so a failure
    // here strikes at the very end of a transaction.
    if (failsNow(FaultVfs::Call::Delete))
        return g_armed.code;
    return g_real->xDelete(g_real, name, syncDir);
}
int xAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int xFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void *xDlOpen(sqlite3_vfs *, const char *name) { return g_real->xDlOpen(g_real, name); }
void xDlError(sqlite3_vfs *, int size, char *out) { g_real->xDlError(g_real, size, out); }
void (*xDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void xDlClose(sqlite3_vfs *, void *handle) { g_real->xDlClose(g_real, handle); }
int xRandomness(sqlite3_vfs *, int size, char *out)
{
    return g_real->xRandomness(g_real, size, out);
}
int xSleep(sqlite3_vfs *, int micro) { return g_real->xSleep(g_real, micro); }
int xCurrentTime(sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); }
int xGetLastError(sqlite3_vfs *, int size, char *out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}

} // namespace

FaultVfs::FaultVfs()
{
    sqlite3_initialize();
    // The default must be looked up before g_vfs is registered over it; looked up afterwards it
    // would be g_vfs itself, and each forwarded call would call itself.
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    // Version 1 ends at xGetLastError, so SQLite does not use the later fields left at zero.
    g_vfs.iVersion = 1;
    // SQLite allocates this many bytes for each open file: our struct plus whatever the real VFS
    // needs behind it.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "faulty";
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    g_vfs.xAccess = xAccess;
    g_vfs.xFullPathname = xFullPathname;
    g_vfs.xDlOpen = xDlOpen;
    g_vfs.xDlError = xDlError;
    g_vfs.xDlSym = xDlSym;
    g_vfs.xDlClose = xDlClose;
    g_vfs.xRandomness = xRandomness;
    g_vfs.xSleep = xSleep;
    g_vfs.xCurrentTime = xCurrentTime;
    g_vfs.xGetLastError = xGetLastError;
    g_armed = {};
    g_readOnly = ReadOnly::Nothing;
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(&g_vfs);
    // Registered again as the default explicitly, because SQLite picks an arbitrary one when the
    // default is removed.
    sqlite3_vfs_register(g_real, 1);
    g_armed = {};
    g_readOnly = ReadOnly::Nothing;
}

void FaultVfs::failAt(Call call, int n, int code)
{
    // Replaces the whole state, so the count starts afresh from this call and fired() is false
    // again.
    g_armed = {true, call, n, code, false};
}

// Leaves fired as it is, so fired() still answers for the last arming.
void FaultVfs::disarm() { g_armed.on = false; }

bool FaultVfs::fired() const { return g_armed.fired; }

// Looked at only in xOpen, so files already open keep the access they were given.
void FaultVfs::setReadOnly(ReadOnly what) { g_readOnly = what; }

const QList<FaultVfs::Kind> &FaultVfs::kinds()
{
    // Write appears twice because SQLite treats a full disk and an I/O error as different results
    // of the same call.
    static const QList<Kind> all = {
        {"read I/O error", Call::Read, SQLITE_IOERR_READ},
        {"write I/O error", Call::Write, SQLITE_IOERR_WRITE},
        {"disk full", Call::Write, SQLITE_FULL},
        {"sync I/O error", Call::Sync, SQLITE_IOERR_FSYNC},
        {"lock I/O error", Call::Lock, SQLITE_IOERR_LOCK},
        {"journal delete I/O error", Call::Delete, SQLITE_IOERR_DELETE},
    };
    return all;
}

} // namespace testing
