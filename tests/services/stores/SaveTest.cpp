/*
 * Runs Services on real save folders and checks what survives damage, wrong passwords, a second
 * copy, a full or read-only disk and a kill. The usual path is that one Services writes and
 * commits, the test meddles with the files or the process, and a fresh start either reads the
 * values back or is refused with a message. refusal() also compares the folder before and after,
 * so a refused start that alters a file fails too. A running Services keeps others off its folder,
 * so it has to end before the next start can succeed.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>

#include "SaveFixture.h"
#include "Services.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace tessaroon {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Pointee;

TEST_F(Save, KeepsEveryValueWithItsTypeUnderAnyKey) {
    // The explicit length 3 keeps the zero byte and the 0xff, which is not valid UTF-8; without it
    // the string would end after "a".
    const std::string hostile[] = {"", "'); DROP TABLE entries; --",
                                   "\"🐉\"\n12:", std::string("a\0\xff", 3),
                                   std::string(10'000, 'x')};
    std::map<std::string, StoredValue> values{{"int", INT_MIN}, {"float", 0.1f}, {"five", 5.0f}};
    for (const std::string& text : hostile) values[text] = text;
    // The name has characters with a meaning in a URI, a form in which SQLite can take file names,
    // and the folder does not exist before the first start.
    const ServiceOptions options{.saveFolder = root / "what? 100% #1"};

    for (const char* name : {"plain", "secure", "wallet"}) {
        Services services(options);
        // Earlier rounds have already saved "int" in another store, so this fails if the stores
        // share their keys.
        EXPECT_FALSE(services.saved.named(name)->has("int"));
        for (const auto& [key, value] : values) services.saved.named(name)->set(key, value);
        services.commit();
    }
    Services services(options);
    for (const char* name : {"plain", "secure", "wallet"}) {
        for (const auto& [key, value] : values) {
            EXPECT_THAT(services.saved.named(name)->find(key), Pointee(value));
        }
    }
}

TEST(Store, ReadsNumbersAsAnyType) {
    Store store;
    store.set("level", 5.0f);
    store.set("text", "12");
    store.set("name", "Krufak");
    store.set("huge", 1e30f);
    EXPECT_EQ(store.getInt("level"), 5);
    EXPECT_EQ(store.getString("level"), "5");
    EXPECT_EQ(store.getFloat("text"), 12.0f);
    EXPECT_EQ(store.getInt("name"), 0);
    // 1e30 is beyond any int, and a plain cast of it would be undefined behaviour, so the value
    // has to stop at the limit.
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_EQ(store.getString("missing"), "");
}

TEST_F(Save, HidesTheSecureStoreAndThePassword) {
    playALittle();
    EXPECT_THAT(read("save.db"),
                AllOf(HasSubstr("Marlowe"), Not(HasSubstr("Slot1")), Not(HasSubstr("Krufak")),
                      Not(HasSubstr(start().settings.password))));
    EXPECT_EQ(fs::status(root / "settings.yaml").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Save, RefusesADamagedFileAndLeavesItAlone) {
    playALittle();
    const std::string good = read("save.db");
    std::string altered = good;
    // "Marlowe" becomes "Narlowe": one letter inside a value, with the length and the file's
    // structure unchanged, so it takes a check of the content to notice it.
    altered[good.find("Marlowe")] = 'N';
    // SQLite by itself opens an empty file as a new database, so the first case has to be refused
    // before that happens.
    for (const std::string& bad : {std::string(), std::string("S"), std::string(9000, '?'),
                                   good.substr(0, good.size() / 2), altered}) {
        folder.write("save.db", bad);
        EXPECT_THAT(refusal(),
                    AllOf(HasSubstr("save.db: this save is damaged"), HasSubstr("move it away")));
    }
    // A missing file, unlike an empty one, means a new game.
    fs::remove(root / "save.db");
    EXPECT_FALSE(start().saved.plain.has("Name"));
}

TEST_F(Save, RefusesAnotherPasswordOrSaltEvenAfterACrash) {
    exitStatusOf(inChild([&] {
        Services services = start();
        services.saved.plain.set("Name", "Marlowe");
        services.commit();
        // SIGKILL ends the child while services still lives, so no destructor tidies up and the
        // files stay as the commit left them.
        return raise(SIGKILL);
    }));
    const std::string good = read("settings.yaml");
    const auto explains = AllOf(HasSubstr("save.db"), HasSubstr("settings.yaml"));
    for (const char* setting : {"password: \"", "salt: \""}) {
        // "$&" stands for the matched text, so a password "abc" becomes "0abc" and the file
        // remains well formed.
        edit("settings.yaml", setting, "$&0");
        EXPECT_THAT(refusal(), explains);
        folder.write("settings.yaml", good);
    }
    // Without settings the start has no password for the existing save, and refusal() checks that
    // it leaves no new settings file behind.
    fs::remove(root / "settings.yaml");
    EXPECT_THAT(refusal(), explains);

    folder.write("settings.yaml", good);
    EXPECT_EQ(start().saved.plain.getString("Name"), "Marlowe");
}

TEST_F(Save, RefusesASealedEntryThatMakesNoSense) {
    playALittle();
    const Settings settings = Settings::load(root / "settings.yaml");
    const Cipher cipher(settings.password, settings.salt);
    // In turn: nothing at all, no number and colon, letters for the number, a number larger than
    // the 12 characters after it, and a negative one.
    for (const char* plain : {"", "Slot1", "x:Slot1", "99:Slot1sKrufak", "-1:a"}) {
        {
            SaveFolder saveFolder(root);
            SaveFile file(saveFolder);
            // The entry is sealed with the save's own password and salt, so it opens correctly and
            // the refusal has to come from reading its text.
            file.put({"secure", cipher.disguise("Slot1")}, cipher.seal(plain));
            file.commit();
        }
        EXPECT_THAT(refusal(), HasSubstr("save.db: this save is damaged")) << plain;
    }
}

TEST_F(Save, NamesAMalformedSettingWithItsLine) {
    for (const std::string line :
         {"goldReward: lots", "goldReward: -1", "Vursion: 1.5", "failAdvertRequests: 2", "salt: x",
          "goldZone: vz12", "probeAddress: file:///etc/passwd", "storePage: [a]", "colour: red"}) {
        folder.write("settings.yaml", "password: a\nsalt: b\n" + line + "\n");
        EXPECT_THAT(refusal(), HasSubstr("settings.yaml:3: \"" + line.substr(0, line.find(':'))));
    }
    folder.write("settings.yaml", "password: a\nsalt: b: c\n");
    EXPECT_THAT(refusal(), HasSubstr("settings.yaml:2: "));
    folder.write("settings.yaml", "password: a\n");
    EXPECT_THAT(refusal(), HasSubstr("\"salt\""));
}

TEST_F(Save, RefusesASecondCopyWhileTheFirstRuns) {
    {
        const Services first = start();
        EXPECT_THAT(refusal(), HasSubstr("another copy"));
    }
    // refusal() answers "started" when nothing was thrown, so this shows that the first copy let
    // go of the folder when its block ended.
    EXPECT_EQ(refusal(), "started");
}

TEST_F(Save, RefusesASecondCopyOnTheSameFileThroughAnyLink) {
    playALittle();
    const TempFolder other;
    // Both names lead to one file in two folders, so a lock tied to the folder's path would miss
    // the clash. The settings are copied along so that the password is no reason to refuse.
    fs::create_hard_link(root / "save.db", fs::path(other.path()) / "save.db");
    fs::copy(root / "settings.yaml", fs::path(other.path()) / "settings.yaml");
    const Services first = start();
    for (const fs::path& path : {fs::path(other.path()), fs::path(other.path()) / "link"}) {
        if (path.filename() == "link") fs::create_directory_symlink(root, path);
        try {
            const Services second({.saveFolder = path});
            ADD_FAILURE() << path << " started";
        } catch (const SaveError& error) {
            EXPECT_THAT(error.what(), HasSubstr("another copy"));
        }
    }
}

TEST_F(Save, WritesFilesThatVanishOrAreReplacedBackAtTheNextCommit) {
    playALittle();
    const std::string backup = read("save.db");
    std::optional<Services> running(std::in_place, ServiceOptions{.saveFolder = root});
    Services& services = *running;
    // In turn: the whole folder goes, an older save takes the place of the current one, the
    // settings go, and foreign settings replace them.
    const std::vector<std::function<void()>> meddling{
        [&] { fs::remove_all(root); },
        [&] { folder.write("save.db", backup); },
        [&] { fs::remove(root / "settings.yaml"); },
        [&] { folder.write("settings.yaml", "password: another\nsalt: another\n"); },
    };
    int round = 0;
    for (const auto& meddle : meddling) {
        const int rewrites = services.saveRewrites();
        meddle();
        services.saved.plain.set("Round", ++round);
        services.commit();
        services.unsaved();
        EXPECT_EQ(services.saveFailure(), "");
        EXPECT_GT(services.saveRewrites(), rewrites) << round;
    }
    // With the files left alone, a commit must not rewrite them, or the counter would prove
    // nothing in the loop above.
    const int rewrites = services.saveRewrites();
    services.saved.plain.set("Round", ++round);
    services.commit();
    EXPECT_EQ(services.saveRewrites(), rewrites);
    running.reset();
    const Services again = start();
    // "Name" was saved before the folder was removed, so it can be here only if the running copy
    // wrote back everything it held and not just the new round.
    EXPECT_EQ(again.saved.plain.getString("Name"), "Marlowe");
    EXPECT_EQ(again.saved.plain.getInt("Round"), round);
}

TEST_F(Save, NamesASettingsFileThatIsAFolderOrTooLarge) {
    fs::create_directory(root / "settings.yaml");
    EXPECT_THAT(refusal(), AllOf(HasSubstr("settings.yaml: "), HasSubstr("folder")));
    fs::remove(root / "settings.yaml");
    folder.write("settings.yaml", "password: a\nsalt: b\n");
    // The file grows to 2,097,152 bytes, filled up with zeros.
    fs::resize_file(root / "settings.yaml", std::size_t{1} << 21U);
    EXPECT_THAT(refusal(), AllOf(HasSubstr("settings.yaml: "), HasSubstr("too large")));
}

TEST_F(Save, NamesASettingsFileThatIsAPipeAndNeverWaitsForIt) {
    // Opening a pipe to read normally blocks until someone opens it to write, so a start that did
    // so would hang here.
    ASSERT_EQ(mkfifo((root / "settings.yaml").c_str(), 0600), 0);
    EXPECT_THAT(refusal(), HasSubstr("settings.yaml: "));
}

TEST_F(Save, PlaysOnWithAFullDiskAndCatchesUp) {
    {
        // The disk is full before the services start, so the first key meets a save that has never
        // been written; later rounds fill it again at the top of the loop.
        std::optional<FullDisk> full(std::in_place);
        Services services = start();
        for (const char* key : {"beforeTheFirstSave", "afterIt", "withALog"}) {
            if (!full) full.emplace();
            services.saved.secure.set(key, 1);
            services.commit();
            full.reset();
            EXPECT_THAT(services.saveFailure(), HasSubstr(root.string()));
            // Nothing is set between the two commits, so the second one has to remember what the
            // first could not write.
            services.commit();
            EXPECT_EQ(services.saveFailure(), "");
        }
    }
    const Services services = start();
    for (const char* key : {"beforeTheFirstSave", "afterIt", "withALog"}) {
        EXPECT_EQ(services.saved.secure.getInt(key), 1) << key;
    }
}

TEST_F(Save, StartsFromAReadOnlyFolderAndCatchesUp) {
    const auto allowWriting = [&](fs::perm_options change) {
        // Both are needed: SQLite writes to the file itself and also creates its journal or log
        // files in the folder.
        fs::permissions(root, fs::perms::owner_write, change);
        fs::permissions(root / "save.db", fs::perms::owner_write, change);
    };
    fs::permissions(root, fs::perms::all);
    const pid_t child = inChild([&] {
        constexpr uid_t nobody = 65534;  // Nothing is read-only to the superuser.
        // Owning the folder lets the child change its permissions later, and setuid comes last
        // because chown needs the superuser's rights.
        if (geteuid() == 0 && (chown(root.c_str(), nobody, nobody) || setuid(nobody))) {
            return 1;
        }
        // Played after the change of user, so that save.db belongs to the child and it may change
        // that file's permissions.
        playALittle();
        allowWriting(fs::perm_options::remove);
        Services services = start();
        services.saved.plain.set("Name", services.saved.plain.getString("Name") + " II");
        services.commit();
        const bool noticed = !services.saveFailure().empty();
        allowWriting(fs::perm_options::add);
        services.commit();
        return noticed ? 0 : 2;
    });
    // This is the raw status from waitpid: zero only for a normal exit with 0, so a signal, a
    // failed change of user (1) or an unreported failure (2) all fail here.
    EXPECT_EQ(exitStatusOf(child), 0);
    EXPECT_EQ(start().saved.plain.getString("Name"), "Marlowe II");
}

TEST_F(Save, KilledAtAnyMomentKeepsEveryCommittedFrameWhole) {
    // Shared memory, unlike ordinary memory after a fork, lets the parent see the child's last
    // count even though the child is killed.
    auto* committed = new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
    const auto playUntilKilled = [&] {
        for (Services services = start(); services.saveFailure().empty();) {
            const int frame = services.saved.plain.getInt("frame") + 1;
            services.saved.plain.set("frame", frame);
            services.saved.secure.set("frame", frame);
            services.wallet.add("potion", 1);
            services.commit();
            *committed = frame;
        }
        // Reached only when a save fails; the child then exits by itself and the WIFSIGNALED check
        // fails.
        return 1;
    };
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        if (round % 3 == 0) {  // The first start is killed too.
            fs::remove_all(root);
            *committed = 0;
        }
        const pid_t child = inChild(playUntilKilled);
        // The seed is fixed, so the delays repeat from run to run. Rounds on a new folder wait
        // less than 5 ms, to strike during the first start, and the others less than 40 ms.
        usleep(random() % (round % 3 == 0 ? 5'000 : 40'000));
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(exitStatusOf(child)));

        const Services services = start();
        const int frame = services.saved.plain.getInt("frame");
        // The child commits first and counts afterwards. Killed between the two, it leaves frame 8
        // on disk with a count of 7, so 1 is allowed; a negative difference would be a lost
        // commit.
        ASSERT_THAT(frame - *committed, testing::AnyOf(0, 1));
        ASSERT_EQ(services.saved.secure.getInt("frame"), frame);
        // One potion is added per frame, so the wallet has to match the frame number just as both
        // stores do.
        ASSERT_EQ(services.wallet.amount("potion"), frame);
        *committed = frame;
    }
    munmap(committed, sizeof *committed);
}

}  // namespace
}  // namespace tessaroon
