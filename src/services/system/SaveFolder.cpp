/*
 * Finds, makes and locks the save folder, and replaces files in it so that a reader sees the old
 * content or the new, never a part. Each write claims the folder, fills and syncs a draft named
 * with ".new" beside the target, renames it to the target and syncs the folder. A FileProblem
 * carries no file name; the folder's methods turn one from locking into a SaveError that does.
 */
#include "system/SaveFolder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace tessaroon {

namespace fs = std::filesystem;

namespace {

fs::path userDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "tessaroon"),
                                                          SDL_free);
    if (path) return path.get();
    // SDL names no folder that it cannot make, and the disk may only be full for now.
    if (const char* data = SDL_getenv("XDG_DATA_HOME")) return fs::path(data) / "tessaroon";
    if (const char* home = SDL_getenv("HOME")) return fs::path(home) / ".local/share/tessaroon";
    throw SaveError("There is no home folder to save in. Name a folder with --save DIR.");
}

std::string lastError() {
    return std::generic_category().message(errno);
}

[[noreturn]] void failOn(const fs::path& path) {
    throw SaveError(fmt::format("{}: {}", path.string(), lastError()));
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        // A write may take only some of the bytes, so the loop offers the rest again.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The swap hands the old descriptor to the other object, whose destructor closes it.
    std::swap(number, other.number);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (*this) ::close(number);
}

FileDescriptor openToRead(const fs::path& file) {
    FileDescriptor opened(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!opened) {
        if (errno == ENOENT) return opened;
        throw FileProblem(errno == EISDIR ? "it is a folder, not a file" : lastError());
    }
    struct stat status {};
    // The checks ask the opened descriptor and not the path, so they hold for the very file that
    // will be read.
    if (::fstat(opened.get(), &status) != 0) throw FileProblem(lastError());
    if (S_ISDIR(status.st_mode)) throw FileProblem("it is a folder, not a file");
    if (!S_ISREG(status.st_mode)) throw FileProblem("it is not an ordinary file");
    return opened;
}

std::string readAll(const FileDescriptor& file, std::size_t limit) {
    std::string bytes;
    char buffer[1 << 16];
    ssize_t got = 0;
    // Reading at an explicit offset leaves the descriptor's own position alone, so the same open
    // file can be read whole again later.
    while ((got = ::pread(file.get(), buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) >
           0) {
        // Checked before the append, so that the text never grows past the limit.
        if (bytes.size() + static_cast<std::size_t>(got) > limit) {
            throw FileProblem(fmt::format("it is larger than {} MB, far too large", limit >> 20U));
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (got < 0) throw FileProblem(lastError());
    return bytes;
}

SaveFolder::SaveFolder(fs::path path)
    : folder(fs::absolute(path.empty() ? userDataFolder() : std::move(path))) {
    std::error_code notYet;
    fs::create_directories(folder, notYet);
    // A folder that could not be made is left for the next claim, which every write calls first.
    if (fs::exists(folder, notYet)) claim();
}

void SaveFolder::claim() {
    // The lock belongs to the folder that was opened, so it only counts while the path still leads
    // to that same folder.
    if (lock && FileState::at(folder).sameFile(locked)) return;
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);
    // The folder itself is locked, so that two paths to it lead to one game.
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) failOn(folder);
    bool alone = false;
    try {
        alone = lockAlone(opened);
    } catch (const FileProblem& problem) {
        throw SaveError(fmt::format("{}: {}", folder.string(), problem.what()));
    }
    if (!alone) {
        throw SaveError(
            fmt::format("{}: another copy of Tessaroon is already using this save. "
                        "Close it, or choose another folder with --save DIR.",
                        folder.string()));
    }
    // Taken from the descriptor, so that it describes the folder that was locked even if the path
    // leads elsewhere by now.
    locked = FileState::of(opened);
    // The assignment swaps, so an earlier lock is released when the local object goes.
    lock = std::move(opened);
}

FileDescriptor SaveFolder::writeDraft(const fs::path& file, std::string_view bytes) {
    claim();
    const fs::path draft = file.string() + ".new";
    ::unlink(draft.c_str());
    // O_EXCL insists on a new file: if the name is taken again after the unlink, the open fails
    // instead of writing into what is there.
    FileDescriptor out(
        ::open(draft.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!out || !writeAll(out, bytes) || ::fdatasync(out.get()) != 0) {
        // The unlink may change errno, which failOn reads for its message.
        const int error = errno;
        ::unlink(draft.c_str());
        errno = error;
        failOn(file);
    }
    return out;
}

void SaveFolder::syncFolder(const fs::path& file) const {
    const FileDescriptor parent(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new name is an entry of the folder, so it is sure to outlast a power cut only after the
    // folder is synced too.
    if (!parent || ::fsync(parent.get()) != 0) failOn(file);
}

void SaveFolder::create(const fs::path& file, std::string_view bytes) {
    const FileDescriptor draft = writeDraft(file, bytes);
    const fs::path name = file.string() + ".new";
    if (::access(file.c_str(), F_OK) == 0) {
        ::unlink(name.c_str());
        throw SaveError(file.string() + ": made by something else since the game started");
    }
    if (::rename(name.c_str(), file.c_str()) != 0) failOn(file);
    syncFolder(file);
}

FileDescriptor SaveFolder::replace(const fs::path& file, std::string_view bytes,
                                   const std::function<void()>& beforeSwap) {
    FileDescriptor draft = writeDraft(file, bytes);
    const fs::path name = file.string() + ".new";
    bool alone = false;
    try {
        // The lock stays with the file through the rename, so the file is already locked when it
        // appears under its final name.
        alone = lockAlone(draft);
    } catch (const FileProblem& problem) {
        throw SaveError(fmt::format("{}: {}", file.string(), problem.what()));
    }
    if (!alone) throw SaveError(file.string() + ": locked by something else");
    // If this throws, the file at the path is still the old one.
    beforeSwap();
    if (::rename(name.c_str(), file.c_str()) != 0) failOn(file);
    syncFolder(file);
    return draft;
}

}  // namespace tessaroon
