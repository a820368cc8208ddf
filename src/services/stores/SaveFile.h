#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "stores/Database.h"

namespace tessaroon {

class SaveFolder;

/// The rows of the save, on the disk and in memory. A checksum over all of them is written with
/// every transaction, because SQLite does not notice damage to the data itself.
class SaveFile {
public:
    using Key = std::pair<std::string, std::string>;  ///< The store, and the name within it.
    using Rows = std::map<Key, std::string>;

    /// Reads the save if there is one, and throws a SaveError if it is damaged. Writes nothing.
    explicit SaveFile(SaveFolder& saveFolder);

    const std::filesystem::path& path() const { return file; }
    bool exists() const { return onDisk; }
    const Rows& rows() const { return contents; }

    void put(Key key, std::string value);

    /// Writes what was put as one transaction. If that fails it throws a SaveError and keeps the
    /// changes for the next call.
    void commit();

    /// Throws the SaveError that tells the player what to do about a damaged save.
    [[noreturn]] void failAsDamaged(std::string_view reason) const;

private:
    void read();
    void create();
    void writeChanges(Database& database);

    SaveFolder& folder;
    std::filesystem::path file;
    bool onDisk;
    Rows contents;
    std::uint64_t sum = 0;  ///< Of the checksums of all rows.
    std::set<Key> unwritten;
    std::optional<Database> writer;
};

}  // namespace tessaroon
