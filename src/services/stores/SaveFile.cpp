#include "stores/SaveFile.h"

#include <fmt/core.h>

#include <charconv>

#include "stores/Cipher.h"
#include "stores/LogReplay.h"
#include "system/Background.h"

namespace tessaroon {

namespace {

namespace fs = std::filesystem;

/// A save is small; anything near this is not one, and is not read into memory.
constexpr std::size_t largestFile = std::size_t{256} << 20U;

/// The store of the rows that belong to the file itself, not to the game.
constexpr std::string_view fileStore = "file";

/// Counts the commits, so that a log older than its file is told.
SaveFile::Key commitCount() {
    return {std::string(fileStore), "commits"};
}

std::uint64_t checksumOf(const SaveFile::Key& key, const std::string& value) {
    return checksum(key.first + '\0' + key.second + '\0' + value);
}

std::uint64_t commitsIn(const SaveFile::Rows& rows) {
    const auto found = rows.find(commitCount());
    std::uint64_t count = 0;
    if (found != rows.end()) {
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), count);
    }
    return count;
}

/// The stamp of the file whose latest commit is `commits`, with a check against damage.
Database::Stamp promiseOf(std::uint64_t commits) {
    const auto number = static_cast<std::uint32_t>(commits);
    return {.version = number, .id = ~number};
}

/// Whether rows that hold `commits` hold at least the commit that a file promised, counted so
/// that the number may wrap around.
bool keeps(std::uint64_t commits, std::uint32_t promised) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(commits) - promised) >= 0;
}

/// Whether a log could have been written on top of the file that held `before`. The file's own
/// rows are written once, when the save is made, apart from the count of commits, which grows.
bool couldFollow(const SaveFile::Rows& before, const SaveFile::Rows& after) {
    for (const auto& [key, value] : before) {
        if (key.first != fileStore || key == commitCount()) continue;
        const auto found = after.find(key);
        if (found == after.end() || found->second != value) return false;
    }
    return commitsIn(after) >= commitsIn(before);
}

}  // namespace

SaveFile::SaveFile(SaveFolder& saveFolder, Missing missing)
    : folder(saveFolder), file(folder.path() / "save.db"), log(Database::logOf(file)) {
    read(missing);
}

SaveFile::~SaveFile() {
    try {
        settle();
    } catch (const SaveError&) {
        return;  // The log keeps what the file lacks.
    }
    // Closing empties the log and removes it, unless its path now leads elsewhere.
    if (writer && !untouched()) writer->closeAsIs();
}

void SaveFile::read(Missing missing) {
    std::string image;
    std::string logged;
    try {
        claim = openToRead(file);
        if (!claim) return;
        if (!lockAlone(claim)) {
            throw SaveError(fmt::format(
                "{}: another copy of Tessaroon is already using this save, perhaps through "
                "another folder. Close it, or choose another folder with --save DIR.",
                file.string()));
        }
        image = readAll(claim, largestFile);
    } catch (const FileProblem& problem) {
        failAsDamaged(problem.what());
    }
    onDisk = true;
    // SQLite would take an empty file for a new database and delete its log.
    if (image.empty()) failAsDamaged("it is empty");
    // A file from before the stamp promises nothing.
    const Database::Stamp stamp = Database::stampOf(image);
    if (stamp != Database::Stamp{} && stamp != promiseOf(stamp.version)) {
        failAsDamaged("its header is wrong");
    }

    const auto failAsUnfitting = [&](std::string_view reason) {
        throw SaveError(fmt::format(
            "{}: this log of the latest changes to the save {}. No file has been changed. "
            "Restore the save's folder from a backup, or move this file away to play on with what "
            "{} holds without it.",
            log.string(), reason, file.string()));
    };
    try {
        const FileDescriptor logFile = openToRead(log);
        if (logFile) logged = readAll(logFile, largestFile);
    } catch (const FileProblem& problem) {
        failAsUnfitting(fmt::format("cannot be read: {}", problem.what()));
    }
    fileState = FileState::at(file);
    logState = FileState::at(log);

    std::optional<LogReplay> replay;
    try {
        replay.emplace(image, logged);
    } catch (const LogDamage& damage) {
        failAsUnfitting(fmt::format("is damaged ({})", damage.what()));
    }
    std::string fault;
    Rows rows = load(replay->image, fault);
    std::string faultAlone = "there is no log";
    const Rows alone = replay->replayed || replay->mismatched ? load(image, faultAlone) : Rows{};
    if (replay->mismatched) {
        if (faultAlone.empty()) failAsUnfitting("does not fit it: it comes from another save");
        failAsDamaged(faultAlone);
    }
    if (!fault.empty()) {
        if (faultAlone.empty()) {
            failAsUnfitting("does not fit it: it comes from another save, or is damaged");
        }
        failAsDamaged(fault);
    }
    if (faultAlone.empty() && !couldFollow(alone, rows)) {
        failAsUnfitting("comes from another save, or from an older copy of this one");
    }
    if (stamp != Database::Stamp{} && !keeps(commitsIn(rows), stamp.version)) {
        if (missing == Missing::Refuse) {
            throw MissingChanges(fmt::format(
                "{0}: this log of the latest changes to the save is missing or damaged, and {1} "
                "lacks them without it. No file has been changed. Put the log back as it was, or "
                "restore the save's whole folder from a backup. Without either, the game can play "
                "on with what {1} holds, and the missing changes are then lost for good.",
                log.string(), file.string()));
        }
        rewriteDue = true;
    }
    contents = std::move(rows);
    sum = 0;
    for (const auto& [key, value] : contents) sum += checksumOf(key, value);
}

SaveFile::Rows SaveFile::load(const std::string& image, std::string& fault) const {
    using Answer = std::vector<Database::Row>;
    Rows rows;
    try {
        Database database = Database::fromImage(image);
        if (database.run("PRAGMA integrity_check(1)") != Answer{{"ok"}}) {
            fault = "its tables are broken";
            return {};
        }
        std::uint64_t total = 0;
        for (Database::Row& row : database.run("SELECT store, name, value FROM entries")) {
            Key key{std::move(row[0]), std::move(row[1])};
            total += checksumOf(key, row[2]);
            rows.insert_or_assign(std::move(key), std::move(row[2]));
        }
        if (database.run("SELECT sum FROM checksum WHERE id = 1") !=
            Answer{{std::to_string(total)}}) {
            fault = "its checksum is wrong";
            return {};
        }
    } catch (const DatabaseError& error) {
        fault = error.what();
        return {};
    }
    fault.clear();
    return rows;
}

void SaveFile::put(Key key, std::string value) {
    const auto [row, isNew] = contents.try_emplace(key);
    if (!isNew) sum -= checksumOf(key, row->second);
    sum += checksumOf(key, value);
    row->second = std::move(value);
    unwritten.insert(std::move(key));
}

void SaveFile::commit() {
    using namespace std::chrono_literals;
    try {
        if (copying.valid()) {
            if (unwritten.empty() && copying.wait_for(0s) != std::future_status::ready) return;
            finishCopy();
        }
        if (unwritten.empty() && !copyDue && !rewriteDue) return;
        if (!onDisk || rewriteDue || !untouched()) {
            writeWhole();
        } else {
            if (!writer) writer = Database::forWriting(file);
            if (!unwritten.empty()) {
                put(commitCount(), std::to_string(commitsIn(contents) + 1));
                writeChanges(*writer);
                copyDue = true;
                writer->stampFile(promiseOf(commitsIn(contents)));
                unwritten.clear();
            }
            startCopy();
        }
        noteOwnWrite();
    } catch (const DatabaseError& error) {
        // A connection opened on a read-only disk would stay read-only.
        if (writer) writer->closeAsIs();
        writer.reset();
        noteOwnWrite();
        throw SaveError(fmt::format("{}: {}", file.string(), error.what()));
    } catch (const SaveError&) {
        noteOwnWrite();
        throw;
    }
}

void SaveFile::settle() {
    if (!copying.valid()) return;
    try {
        finishCopy();
    } catch (const DatabaseError& error) {
        if (writer) writer->closeAsIs();
        writer.reset();
        throw SaveError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void SaveFile::startCopy() {
    copying = std::async(background(), [&database = *writer] {
        // The file tells of the commit before the log holds it for sure.
        database.syncFile();
        database.checkpoint();
    });
}

void SaveFile::finishCopy() {
    std::future<void> done = std::move(copying);
    done.get();
    copyDue = false;
    noteOwnWrite();
}

/// The file appears complete, so one that lacks anything is known to be damaged.
void SaveFile::writeWhole() {
    Database database = Database::inMemory();
    database.run(
        "CREATE TABLE entries(store, name, value, PRIMARY KEY(store, name)) WITHOUT ROWID");
    database.run("CREATE TABLE checksum(id INTEGER PRIMARY KEY, sum)");
    put(commitCount(), std::to_string(commitsIn(contents) + 1));
    for (const auto& [key, value] : contents) unwritten.insert(key);
    writeChanges(database);

    const bool replacing = onDisk;
    if (writer) writer->closeAsIs();
    writer.reset();
    // A log without its database is left from a save that was moved away; one beside a file that
    // is being replaced belongs to that file.
    claim = folder.replace(file, database.image(), [&] {
        if (!replacing && fs::exists(file)) {
            throw SaveError(file.string() + ": made by something else since the game started");
        }
        std::error_code failure;
        fs::remove(log, failure);
        if (failure) throw SaveError(fmt::format("{}: {}", log.string(), failure.message()));
    });
    onDisk = true;
    unwritten.clear();
    copyDue = false;
    if (replacing && !rewriteDue) ++rewritten;
    rewriteDue = false;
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

bool SaveFile::untouched() const {
    return FileState::at(file) == fileState && FileState::at(log) == logState &&
           FileState::of(claim).sameFile(fileState);
}

void SaveFile::noteOwnWrite() {
    if (!onDisk) return;
    fileState = FileState::at(file);
    logState = FileState::at(log);
}

std::map<std::string, int> SaveFile::unsaved() const {
    std::map<std::string, int> counts;
    for (const Key& key : unwritten) {
        if (key.first != fileStore) ++counts[key.first];
    }
    return counts;
}

void SaveFile::failAsDamaged(std::string_view reason) const {
    throw SaveError(
        fmt::format("{}: this save is damaged or unreadable ({}). It has not been changed. "
                    "Restore it from a backup, or move it away to start a new game.",
                    file.string(), reason));
}

}  // namespace tessaroon
