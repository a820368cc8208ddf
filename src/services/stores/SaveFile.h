#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "stores/Database.h"
#include "system/FileIdentity.h"
#include "system/SaveFolder.h"

namespace tessaroon {

/// The save's file tells of changes that neither it nor its log holds. The player may play on
/// without them.
class MissingChanges : public SaveError {
public:
    using SaveError::SaveError;
};

/// The rows of the save, on the disk and in memory. A checksum over all of them is written with
/// every transaction, because SQLite does not notice damage to the data itself.
///
/// Each commit goes to the log and is at once copied into the file, so that whenever the game is
/// not in the midst of a commit the file alone holds the whole save, and a log found at the start
/// holds no more than the commit that was cut short. The log is checked before it is believed.
/// The copy waits for the disk, so it runs on a thread of its own until the next commit.
///
/// The file's header tells the number of the latest commit. It is written straight into the file
/// once the log holds the commit, and is on the disk before the log is, so that a start without
/// the log that held it is refused instead of going back to an older save, unless the player
/// chooses to play on without what is missing.
class SaveFile {
public:
    using Key = std::pair<std::string, std::string>;  ///< The store, and the name within it.
    using Rows = std::map<Key, std::string>;

    /// What to do with a file that tells of commits that neither it nor its log holds, as after a
    /// power cut between the syncs of the two, or when the log is lost.
    enum class Missing {
        Refuse,  ///< Throw a MissingChanges.
        PlayOn,  ///< Read what there is, and write the whole save anew at the first commit.
    };

    /// Reads the save if there is one, and throws a SaveError if it is damaged or another copy of
    /// the game has it. Writes nothing.
    explicit SaveFile(SaveFolder& saveFolder, Missing missing = Missing::Refuse);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    const std::filesystem::path& path() const { return file; }
    bool exists() const { return onDisk; }
    const Rows& rows() const { return contents; }

    void put(Key key, std::string value);

    /// Writes what was put as one transaction. If that fails it throws a SaveError and keeps the
    /// changes for the next call. If something else has removed, replaced or written the files
    /// since the last commit, it writes the whole save anew in their place.
    void commit();
    /// Waits until the last commit is copied into the file.
    void settle();

    /// The changes put and not yet written, counted by store.
    std::map<std::string, int> unsaved() const;
    /// How often the whole save has been written anew so far.
    int rewrites() const { return rewritten; }

    /// Throws the SaveError that tells the player what to do about a damaged save.
    [[noreturn]] void failAsDamaged(std::string_view reason) const;

private:
    struct Reading;

    void read(Missing missing);
    Rows load(const std::string& image, std::string& fault) const;
    void writeWhole();
    void startCopy();
    void finishCopy();
    void writeChanges(Database& database);
    bool untouched() const;
    void noteOwnWrite();

    SaveFolder& folder;
    std::filesystem::path file;
    std::filesystem::path log;
    bool onDisk = false;
    Rows contents;
    std::uint64_t sum = 0;  ///< Of the checksums of all rows.
    std::set<Key> unwritten;
    /// The first commit writes the whole save, so that the file promises only what it holds.
    bool rewriteDue = false;
    bool copyDue = false;  ///< The log holds a commit that is not yet in the file.
    std::optional<Database> writer;
    std::future<void> copying;
    FileDescriptor claim;
    FileState fileState;
    FileState logState;
    int rewritten = 0;
};

}  // namespace tessaroon
