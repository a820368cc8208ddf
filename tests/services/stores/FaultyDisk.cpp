/*
 * Puts a layer between SQLite and its real file system that counts the calls that change files and
 * can spoil one of them. The functions here are plain callbacks, so they share one process-wide
 * state, which the constructor fills and registers with SQLite. Each counted call goes through
 * count(), which adds a letter to the trail and decides whether it runs, fails or is silently
 * dropped. For a power cut, the contents at the last sync are kept in memory and written back by
 * the destructor, so SQLite's files must be closed before the disk is destroyed.
 */
#include "FaultyDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace tessaroon {

/// One disk at a time: SQLite knows its file systems by name, process-wide.
struct FaultyDisk::State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs wrapper{};
    sqlite3_io_methods methods{};
    // The counter of the living disk; null means that there is none, which the constructor checks.
    std::atomic<int>* counted = nullptr;
    // The number of the call to spoil, counted from 1, or 0 for none.
    std::atomic<int> chosen{0};
    std::atomic<Fault> fault{Fault::Error};
    std::atomic<int> error{0};
    std::atomic<int> lastError{0};
    std::mutex guard;  ///< Of the trail and of what the files held.
    std::string trail;
    /// What each file held when it was opened or last synced, or nothing if it was deleted.
    std::map<std::string, std::optional<std::string>> synced;
};

namespace {

FaultyDisk::State state;

/// A file of the wrapper, followed in memory by the real one.
struct Wrapped {
    // Has to stay first: SQLite holds a pointer to this member, and wrapped() casts it back to the
    // whole.
    sqlite3_file base;
    bool isMain;
    const char* name;  ///< SQLite keeps it until the file is closed.
    // The real file starts right behind this struct, in the room that szOsFile asks SQLite to
    // allocate.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

Wrapped& wrapped(sqlite3_file* file) {
    return *reinterpret_cast<Wrapped*>(file);
}

enum class Outcome { Pass, Fail, Skip };

std::optional<std::string> contentsOf(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    // No value means no file, which differs from an empty one: cutPower() removes the first and
    // writes the second.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Notes what a file holds now as what a power cut would leave of it.
void noteSynced(const char* name, bool onlyIfNew = false) {
    // SQLite opens temporary files without a name.
    if (!name) return;
    const std::lock_guard guard(state.guard);
    // Opening a file again is no sync, so what was noted earlier stands and unsynced writes are
    // still lost in a power cut.
    if (onlyIfNew && state.synced.contains(name)) return;
    state.synced[name] = contentsOf(name);
}

void cutPower() {
    for (const auto& [name, contents] : state.synced) {
        if (contents) {
            std::ofstream(name, std::ios::binary | std::ios::trunc) << *contents;
        } else {
            std::filesystem::remove(name);
        }
    }
}

/// Counts a call that changes a file, and says what becomes of it.
Outcome count(char kind, bool isMain) {
    const int call = ++*state.counted;
    {
        const std::lock_guard guard(state.guard);
        // Capitals mark the main database file, so "wWSs" is a write to another file, a write and
        // a sync of the main one, and a sync of another.
        state.trail += isMain ? static_cast<char>(std::toupper(kind)) : kind;
    }
    const int chosen = state.chosen;
    if (chosen == 0 || call < chosen) return Outcome::Pass;
    // Tested before the later calls are let through, because a freeze or a power cut drops
    // everything from the chosen call on. With call 3 chosen, an error spoils 3 and lets 4 run,
    // while a freeze drops both.
    if (state.fault != FaultyDisk::Fault::Error) return Outcome::Skip;
    if (call > chosen) return Outcome::Pass;
    state.lastError = state.error.load();
    errno = state.error;
    return Outcome::Fail;
}

int failureCode(int ioError) {
    return state.error == ENOSPC ? SQLITE_FULL : ioError;
}

// Closing, reading, locking and asking for sizes go straight to the real file uncounted, so call
// numbers stay tied to changes.
int closeFile(sqlite3_file* file) {
    return wrapped(file).real()->pMethods->xClose(wrapped(file).real());
}

int readFile(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return wrapped(file).real()->pMethods->xRead(wrapped(file).real(), buffer, amount, offset);
}

/// What a call of the kind does as counted: nothing, the failure of that code, or the real call.
template <typename Call>
int guarded(char kind, bool isMain, int failure, const Call& real) {
    switch (count(kind, isMain)) {
        case Outcome::Skip:
            // SQLite hears of success and carries on, while the file keeps what it had.
            return SQLITE_OK;
        case Outcome::Fail:
            return failureCode(failure);
        case Outcome::Pass:
            break;
    }
    return real();
}

int writeFile(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    return guarded('w', wrapped(file).isMain, SQLITE_IOERR_WRITE, [&] {
        return wrapped(file).real()->pMethods->xWrite(wrapped(file).real(), bytes, amount, offset);
    });
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    return guarded('t', wrapped(file).isMain, SQLITE_IOERR_TRUNCATE, [&] {
        return wrapped(file).real()->pMethods->xTruncate(wrapped(file).real(), size);
    });
}

int syncFile(sqlite3_file* file, int flags) {
    return guarded('s', wrapped(file).isMain, SQLITE_IOERR_FSYNC, [&] {
        const int result = wrapped(file).real()->pMethods->xSync(wrapped(file).real(), flags);
        // Noted after a real sync that succeeded; a dropped or failed one must not make the writes
        // before it last.
        if (result == SQLITE_OK) noteSynced(wrapped(file).name);
        return result;
    });
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return wrapped(file).real()->pMethods->xFileSize(wrapped(file).real(), size);
}

int lockFile(sqlite3_file* file, int level) {
    return wrapped(file).real()->pMethods->xLock(wrapped(file).real(), level);
}

int unlockFile(sqlite3_file* file, int level) {
    return wrapped(file).real()->pMethods->xUnlock(wrapped(file).real(), level);
}

int checkLock(sqlite3_file* file, int* held) {
    return wrapped(file).real()->pMethods->xCheckReservedLock(wrapped(file).real(), held);
}

int controlFile(sqlite3_file* file, int operation, void* argument) {
    return wrapped(file).real()->pMethods->xFileControl(wrapped(file).real(), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return wrapped(file).real()->pMethods->xSectorSize(wrapped(file).real());
}

int deviceTraits(sqlite3_file* file) {
    return wrapped(file).real()->pMethods->xDeviceCharacteristics(wrapped(file).real());
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    Wrapped& into = wrapped(file);
    // SQLite calls xClose on a file whose methods are set, even when opening failed, so they stay
    // null until the real file has its own.
    into.base.pMethods = nullptr;
    into.isMain = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    into.name = name;
    // A frozen disk still opens files; just the error fault stops an opening.
    if ((flags & SQLITE_OPEN_READWRITE) != 0 && count('o', into.isMain) == Outcome::Fail) {
        return SQLITE_CANTOPEN;
    }
    // Noted before the real opening, which may create the file. A new file is thus noted as
    // missing, and a power cut removes it unless it was synced.
    noteSynced(name, true);
    const int result = state.real->xOpen(state.real, name, into.real(), flags, outFlags);
    if (into.real()->pMethods) into.base.pMethods = &state.methods;
    return result;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    return guarded('d', false, SQLITE_IOERR_DELETE, [&] {
        const int result = state.real->xDelete(state.real, name, syncFolder);
        // The file is gone by now, so this notes its absence: a deletion outlasts a power cut at
        // once.
        if (result == SQLITE_OK) noteSynced(name);
        return result;
    });
}

int lastError(sqlite3_vfs*, int size, char* text) {
    if (size > 0 && text) std::strncpy(text, std::strerror(state.lastError), size - 1);
    return state.lastError;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    state.real = sqlite3_vfs_find("unix-none");
    if (!state.real || state.counted) throw std::logic_error("one faulty disk at a time");
    state.counted = &counted;
    state.chosen = 0;
    state.trail.clear();
    state.synced.clear();
    // Version 1 has no shared-memory methods, so SQLite can use a write-ahead log here just with
    // exclusive locking, and then keeps the log's index in its own memory.
    state.methods = {.iVersion = 1,
                     .xClose = closeFile,
                     .xRead = readFile,
                     .xWrite = writeFile,
                     .xTruncate = truncateFile,
                     .xSync = syncFile,
                     .xFileSize = fileSize,
                     .xLock = lockFile,
                     .xUnlock = unlockFile,
                     .xCheckReservedLock = checkLock,
                     .xFileControl = controlFile,
                     .xSectorSize = sectorSize,
                     .xDeviceCharacteristics = deviceTraits};
    // The copy keeps the real name, so code that asks for "unix-none" gets the wrapper. openFile()
    // and deleteFile() pass state.real on, as the real functions expect their own object.
    state.wrapper = *state.real;
    state.wrapper.iVersion = 1;
    state.wrapper.szOsFile = static_cast<int>(sizeof(Wrapped)) + state.real->szOsFile;
    state.wrapper.pAppData = nullptr;
    state.wrapper.xOpen = openFile;
    state.wrapper.xDelete = deleteFile;
    state.wrapper.xGetLastError = lastError;
    // Registered first under the same name, it is found before the real one.
    sqlite3_vfs_register(&state.wrapper, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&state.wrapper);
    // Power is cut if the chosen call was reached; a number beyond the calls made leaves the files
    // alone.
    if (state.fault == Fault::PowerCut && state.chosen != 0 && counted >= state.chosen) {
        cutPower();
    }
    state.counted = nullptr;
}

void FaultyDisk::failCall(int call, Fault fault, int error) {
    counted = 0;
    state.fault = fault;
    state.error = error;
    // Set after the fault and the error, so that a call on another thread that sees the new number
    // finds both in place.
    state.chosen = call;
    const std::lock_guard guard(state.guard);
    state.trail.clear();
}

std::string FaultyDisk::trail() const {
    const std::lock_guard guard(state.guard);
    return state.trail;
}

}  // namespace tessaroon
