#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tessaroon {

/// The save or the settings cannot be used. The text names the file and is meant for the player.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open file, closed with this object.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : number(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

/// The folder that holds the save and the settings. One copy of the game has it at a time.
class SaveFolder {
public:
    /// An empty path means the user's data folder. Throws a SaveError if another copy has it.
    /// A folder that cannot be made yet is no error: `claim` tries again.
    explicit SaveFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return folder; }

    /// Makes and locks the folder unless that is done already, or throws a SaveError.
    void claim();

    /// Writes a new file that only the user can read, whole or not at all, or throws a SaveError.
    /// It never replaces a file.
    void create(const std::filesystem::path& file, std::string_view bytes);

private:
    std::filesystem::path folder;
    FileDescriptor lock;
};

}  // namespace tessaroon
