/*
 * Reads file states through stat and fstat; a failed call gives the empty state.
 */
#include <sys/stat.h>

#include "system/FileIdentity.h"
#include "system/SaveFolder.h"

namespace tessaroon {

FileState FileState::at(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? from(status) : FileState{};
}

FileState FileState::of(const FileDescriptor& file) {
    struct stat status {};
    // An open file whose last name was removed counts as gone.
    return ::fstat(file.get(), &status) == 0 && status.st_nlink > 0 ? from(status) : FileState{};
}

}  // namespace tessaroon
