/*
 * Takes the files of a game stopped in the middle of a commit, damages, removes or swaps them, and
 * checks that the game either reads the right gold or refuses with the file named.
 * killedInACommit() makes the files with a FaultyDisk, lay() puts a set of them into the save
 * folder, and outcome() turns a start into one string to compare. The newest gold is in the log
 * but not yet in save.db, so each test can tell which of the two was used.
 */
#include <functional>

#include "FaultyDisk.h"
#include "SaveFixture.h"

namespace tessaroon {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// The files of a game killed once its log holds the commit that raised the gold by 1 on the
/// disk, as the copy of that commit into save.db begins.
class Damage : public Save {
protected:
    static Files killedInACommit(int gold) {
        const TempFolder scratch;
        {
            // Made before the services, so that SQLite opens its files through it, and destroyed
            // after them, so that what they write while closing is still held back.
            FaultyDisk disk;
            Services services({.saveFolder = scratch.path()});
            const auto commit = [&](int amount) {
                services.saved.secure.set("gold", amount);
                services.wallet.set("gold", amount);
                services.commit();
                services.unsaved();
            };
            commit(gold - 2);
            // Call 0 breaks nothing; it empties the trail so that it holds the next commit alone.
            // The first commit also creates the save, so it is no measure for a later one.
            disk.failCall(0, FaultyDisk::Fault::Error);
            commit(gold - 1);
            // The log takes the transaction and syncs, and then the copy begins.
            const std::string trail = disk.trail();
            // The position counts from 0 and calls from 1. With a trail of "wwWSsW" the log's sync
            // is at 4, which makes it call 5, and the freeze starts at call 6, the first of the
            // copy.
            const int synced = static_cast<int>(trail.find('s', trail.find_first_not_of('w')));
            disk.failCall(synced + 2, FaultyDisk::Fault::Freeze);
            commit(gold);
        }
        Files all;
        for (const auto& file : fs::directory_iterator(scratch.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            all[file.path().filename()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return all;
    }

    void lay(const Files& all) const {
        // Emptied first, or a log left by the last start would join a set that is meant to lack
        // one.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& [name, bytes] : all) folder.write(name, bytes);
    }

    /// The gold read back, or the refusal.
    std::string outcome() const {
        const std::string refused = refusal();
        if (refused != "started") return refused;
        const Services services = start();
        // The gold is kept in two stores by the same commit, so a difference would mean that half
        // of it was read.
        EXPECT_EQ(services.saved.secure.getInt("gold"), services.wallet.amount("gold"));
        return std::to_string(services.wallet.amount("gold"));
    }

    /// Offsets and lengths spread over a file, with its first bytes, where the headers are.
    static std::vector<std::size_t> spread(std::size_t size) {
        std::vector<std::size_t> at{0, 1, 8, 12, 16, 20, 24, 28, 31, 32, 40, 44, 60, 68, 99, 100};
        // A file of 2900 bytes gets a step of 100 and the offsets 7, 107 and so on to 2807. Below
        // 58 bytes the step is 1.
        for (std::size_t step = std::max<std::size_t>(size / 29, 1), offset = 7; offset < size;
             offset += step) {
            at.push_back(offset);
        }
        // The fixed offsets may lie past the end of a short file, where the changes would index
        // out of range. An empty file gets no offsets at all.
        std::erase_if(at, [&](std::size_t offset) { return offset >= size; });
        return at;
    }
};

TEST_F(Damage, ToAnyFileOfTheSaveIsHarmlessOrRefusedWithTheFileNamed) {
    const Files killed = killedInACommit(3);
    ASSERT_TRUE(killed.contains("save.db-wal"));
    lay(killed);
    ASSERT_EQ(outcome(), "3");

    // With a stray shared-memory file, which the game never uses.
    Files withMemory = killed;
    withMemory["save.db-shm"] = std::string(32768, '\x5a');
    using Change = std::function<void(std::string&)>;
    for (const auto& [name, bytes] : withMemory) {
        std::vector<std::pair<std::string, Change>> changes;
        for (const std::size_t at : spread(bytes.size())) {
            changes.emplace_back("flip", [at](std::string& file) { file[at] ^= '\x10'; });
            changes.emplace_back("zero", [at](std::string& file) {
                file.replace(at, std::min<std::size_t>(48, file.size() - at),
                             std::min<std::size_t>(48, file.size() - at), '\0');
            });
            changes.emplace_back("cut", [at](std::string& file) { file.resize(at); });
        }
        for (const auto& [kind, change] : changes) {
            // A new copy for each change, as damage must not add up, and laid out anew because a
            // start may alter the files.
            Files damaged = withMemory;
            change(damaged[name]);
            lay(damaged);
            const std::string result = outcome();
            const std::string what = name + ", " + kind + ": " + result;
            if (name == "save.db-shm") {
                EXPECT_EQ(result, "3") << what;
            } else if (name == "settings.yaml") {
                EXPECT_THAT(result, AnyOf("3", HasSubstr(name))) << what;
            } else {
                // The colon tells the files apart: "save.db:" is not found in a message about
                // "save.db-wal:".
                EXPECT_THAT(result, AnyOf("3", HasSubstr(name + ":"))) << what;
            }
            if (name == "save.db-wal") {
                EXPECT_THAT(result, Not(HasSubstr("password"))) << what;
            }
        }
    }
}

TEST_F(Damage, PlaysOnWithoutMissingChangesOnlyWhenAskedAndThenStartsAsUsual) {
    const Files killed = killedInACommit(3);
    Files without = killed;
    without.erase("save.db-wal");
    lay(without);
    EXPECT_THROW(start(), MissingChanges);
    const ServiceOptions playOn{.saveFolder = root, .missingChanges = SaveFile::Missing::PlayOn};
    {
        const Services services(playOn);
        // The raise to 3 was in the log alone, so the file still holds the commit before it, 2.
        EXPECT_EQ(services.wallet.amount("gold"), 2);
        EXPECT_EQ(services.saveRewrites(), 0) << "no notice of files changed by something else";
    }
    EXPECT_EQ(outcome(), "2");

    // It covers nothing else that is wrong with the log.
    Files foreign = killed;
    foreign["save.db-wal"] = killedInACommit(8).at("save.db-wal");
    lay(foreign);
    const Files before = files();
    EXPECT_THROW(Services{playOn}, SaveError);
    // The refusal must leave every byte as it was, even when asked to play on.
    EXPECT_TRUE(files() == before);
}

TEST_F(Damage, ALogThatIsMissingOrSwappedIsNeverTakenForTheSave) {
    const Files killed = killedInACommit(3);
    Files without = killed;
    without.erase("save.db-wal");
    lay(without);
    EXPECT_THAT(outcome(), HasSubstr("save.db-wal: this log of the latest changes to the save is "
                                     "missing or damaged"));

    // A whole log, but written by a save of its own, so being undamaged is not enough to be
    // accepted.
    Files foreign = killed;
    foreign["save.db-wal"] = killedInACommit(8).at("save.db-wal");
    lay(foreign);
    EXPECT_THAT(outcome(), AllOf(HasSubstr("save.db-wal: "), HasSubstr("another save"),
                                 Not(HasSubstr("password"))));

    // The file has taken commits that are newer than the log.
    lay(killed);
    {
        Services services = start();
        services.wallet.set("gold", 5);
        services.commit();
    }
    Files older = files();
    older["save.db-wal"] = killed.at("save.db-wal");
    lay(older);
    EXPECT_THAT(outcome(), HasSubstr("save.db-wal: "));
}

}  // namespace
}  // namespace tessaroon
