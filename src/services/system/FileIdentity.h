#pragma once

#include <cstdint>
#include <filesystem>

struct stat;

namespace tessaroon {

class FileDescriptor;

/// Where a path leads and how the file there looked: enough to tell whether something else has
/// removed, replaced or written it since.
struct FileState {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  ///< In nanoseconds.

    /// Follows links. Nothing there, or nothing that can be looked at, is a state that does not
    /// exist.
    static FileState at(const std::filesystem::path& path);
    static FileState of(const FileDescriptor& file);
    static FileState from(const struct stat& status);

    /// Whether both are the same file, whatever was written to it.
    bool sameFile(const FileState& other) const {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
    bool operator==(const FileState& other) const = default;
};

/// Locks an open file or folder for this process alone, whatever links or mounts lead to it. The
/// lock ends with the process or with the descriptor. Answers false if another process holds it.
/// Throws a FileProblem if the file cannot be locked at all.
bool lockAlone(const FileDescriptor& file);

}  // namespace tessaroon
