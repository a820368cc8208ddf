#include "system/SaveFolder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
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

[[noreturn]] void failOn(const fs::path& path) {
    throw SaveError(fmt::format("{}: {}", path.string(), std::generic_category().message(errno)));
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (*this) ::close(number);
}

SaveFolder::SaveFolder(fs::path path)
    : folder(fs::absolute(path.empty() ? userDataFolder() : std::move(path))) {
    std::error_code notYet;
    fs::create_directories(folder, notYet);
    if (fs::exists(folder, notYet)) claim();
}

void SaveFolder::claim() {
    if (lock) return;
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);
    // The folder itself is locked: that works on a read-only disk and ends with the process.
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened) failOn(folder);
    if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) failOn(folder);
        throw SaveError(
            fmt::format("{}: another copy of Tessaroon is already using this save. "
                        "Close it, or choose another folder with --save DIR.",
                        folder.string()));
    }
    lock = std::move(opened);
}

void SaveFolder::create(const fs::path& file, std::string_view bytes) {
    claim();
    const fs::path draft = file.string() + ".new";
    ::unlink(draft.c_str());
    const FileDescriptor out(
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!out || !writeAll(out, bytes) || ::fdatasync(out.get()) != 0) failOn(file);
    if (::access(file.c_str(), F_OK) == 0) {
        throw SaveError(file.string() + ": made by something else since the game started");
    }
    if (::rename(draft.c_str(), file.c_str()) != 0) failOn(file);
}

}  // namespace tessaroon
