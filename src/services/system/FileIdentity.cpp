#include "system/FileIdentity.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "system/SaveFolder.h"

namespace tessaroon {

FileState FileState::from(const struct stat& status) {
    constexpr std::int64_t nanoseconds = 1'000'000'000;
    return {.exists = true,
            .device = status.st_dev,
            .inode = status.st_ino,
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified = status.st_mtim.tv_sec * nanoseconds + status.st_mtim.tv_nsec};
}

bool lockAlone(const FileDescriptor& file) {
    // A lock of the open file itself, not of a name: it works on a read-only disk too.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw FileProblem(std::generic_category().message(errno));
}

}  // namespace tessaroon
