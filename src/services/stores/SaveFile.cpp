#include "stores/SaveFile.h"

#include <fmt/core.h>

#include "stores/Cipher.h"
#include "system/SaveFolder.h"

namespace tessaroon {

namespace {

std::uint64_t checksumOf(const SaveFile::Key& key, const std::string& value) {
    return checksum(key.first + '\0' + key.second + '\0' + value);
}

}  // namespace

SaveFile::SaveFile(SaveFolder& saveFolder)
    : folder(saveFolder), file(folder.path() / "save.db"), onDisk(std::filesystem::exists(file)) {
    if (!onDisk) return;
    // SQLite would take an empty file for a new database and delete its log.
    if (std::filesystem::is_empty(file)) failAsDamaged("it is empty");
    try {
        read();
    } catch (const DatabaseError& error) {
        failAsDamaged(error.what());
    }
}

void SaveFile::read() {
    using Answer = std::vector<Database::Row>;
    Database database = Database::forReading(file);
    if (database.run("PRAGMA integrity_check(1)") != Answer{{"ok"}}) {
        failAsDamaged("its tables are broken");
    }
    for (Database::Row& row : database.run("SELECT store, name, value FROM entries")) {
        put({std::move(row[0]), std::move(row[1])}, std::move(row[2]));
    }
    unwritten.clear();
    if (database.run("SELECT sum FROM checksum WHERE id = 1") != Answer{{std::to_string(sum)}}) {
        failAsDamaged("its checksum is wrong");
    }
}

void SaveFile::put(Key key, std::string value) {
    const auto [row, isNew] = contents.try_emplace(key);
    if (!isNew) sum -= checksumOf(key, row->second);
    sum += checksumOf(key, value);
    row->second = std::move(value);
    unwritten.insert(std::move(key));
}

void SaveFile::commit() {
    if (unwritten.empty()) return;
    try {
        if (onDisk) {
            if (!writer) writer = Database::forWriting(file);
            writeChanges(*writer);
        } else {
            create();
        }
    } catch (const DatabaseError& error) {
        writer.reset();  // A connection opened on a read-only disk would stay read-only.
        throw SaveError(fmt::format("{}: {}", file.string(), error.what()));
    }
    unwritten.clear();
}

/// The file appears complete, so one that lacks anything is known to be damaged.
void SaveFile::create() {
    Database database = Database::inMemory();
    database.run(
        "CREATE TABLE entries(store, name, value, PRIMARY KEY(store, name)) WITHOUT ROWID");
    database.run("CREATE TABLE checksum(id INTEGER PRIMARY KEY, sum)");
    writeChanges(database);

    // A log without its database is left from a save that was moved away.
    folder.claim();
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        std::filesystem::remove(Database::logOf(file), ignored);
    }
    folder.create(file, database.image());
    onDisk = true;
}

void SaveFile::writeChanges(Database& database) {
    database.run("BEGIN");
    for (const Key& key : unwritten) {
        database.run("REPLACE INTO entries VALUES(?, ?, ?)",
                     {key.first, key.second, contents.at(key)});
    }
    database.run("REPLACE INTO checksum VALUES(1, ?)", {std::to_string(sum)});
    database.run("COMMIT");
}

void SaveFile::failAsDamaged(std::string_view reason) const {
    throw SaveError(
        fmt::format("{}: this save is damaged or unreadable ({}). It has not been changed. "
                    "Restore it from a backup, or move it away to start a new game.",
                    file.string(), reason));
}

}  // namespace tessaroon
