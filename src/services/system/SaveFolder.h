#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "system/FileIdentity.h"

namespace tessaroon {

/// The save or the settings cannot be used. The text names the file and is meant for the player.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why a file cannot be read or written as it is, without its name: "it is a folder", ...
class FileProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open file, closed with this object.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : number(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(other.number) { other.number = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

/// Opens an ordinary file to read, without waiting for a pipe or a device; empty if there is
/// nothing at the path. Throws a FileProblem if something else is there or it cannot be opened.
FileDescriptor openToRead(const std::filesystem::path& file);

/// Reads an open file whole, or throws a FileProblem if it holds more than `limit` bytes.
std::string readAll(const FileDescriptor& file, std::size_t limit);

/// The folder that holds the save and the settings. One copy of the game has it at a time.
class SaveFolder {
public:
    /// An empty path means the user's data folder. Throws a SaveError if another copy has it.
    /// A folder that cannot be made yet is no error: `claim` tries again.
    explicit SaveFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return folder; }

    /// Makes and locks the folder unless that is done already, or throws a SaveError. A folder that
    /// has been removed or replaced since is made and locked again.
    void claim();

    /// Writes a new file that only the user can read, whole or not at all, or throws a SaveError.
    /// It never replaces a file.
    void create(const std::filesystem::path& file, std::string_view bytes);

    /// Writes a file that only the user can read, whole or not at all, in place of whatever is at
    /// the path, and answers it open and locked for this process. `beforeSwap` runs once the bytes
    /// are safe on the disk, just before they take their place. Throws a SaveError.
    FileDescriptor replace(const std::filesystem::path& file, std::string_view bytes,
                           const std::function<void()>& beforeSwap);

private:
    FileDescriptor writeDraft(const std::filesystem::path& file, std::string_view bytes);
    void syncFolder(const std::filesystem::path& file) const;

    std::filesystem::path folder;
    FileDescriptor lock;
    FileState locked;
};

}  // namespace tessaroon
