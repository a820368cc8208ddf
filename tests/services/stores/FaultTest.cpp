#include <cerrno>

#include "FaultyDisk.h"
#include "SaveFixture.h"

namespace tessaroon {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// A save that holds 1, and a commit of 2 during which the disk fails.
class DiskFaults : public Save {
protected:
    /// The calls that one commit makes, once the save exists, one letter each.
    std::string callsOfACommit() {
        const TempFolder other;
        FaultyDisk disk;
        Services services({.saveFolder = other.path()});
        commitGold(services, 1);
        disk.failCall(0, FaultyDisk::Fault::Error);
        commitGold(services, 2);
        EXPECT_EQ(disk.trail().size(), disk.calls());
        return disk.trail();
    }

    static void commitGold(Services& services, int gold) {
        // A commit that makes the file grow changes its header too.
        services.saved.plain.set("diary", std::string(std::size_t{3000} * gold, 'd'));
        services.wallet.set("gold", gold);
        services.saved.secure.set("gold", gold);
        services.commit();
        services.unsaved();
    }

    int goldOnDisk() const {
        const Services services = start();
        EXPECT_EQ(services.saved.secure.getInt("gold"), services.wallet.amount("gold"));
        return services.wallet.amount("gold");
    }
};

TEST_F(DiskFaults, AFailedCallIsToldWithItsFileAndMadeGoodByTheNextCommit) {
    const int calls = static_cast<int>(callsOfACommit().size());
    ASSERT_GT(calls, 4);
    for (const int error : {ENOSPC, EIO, EROFS}) {
        for (int call = 1; call <= calls; ++call) {
            std::filesystem::remove_all(root);
            {
                FaultyDisk disk;
                Services services = start();
                commitGold(services, 1);
                disk.failCall(call, FaultyDisk::Fault::Error, error);
                commitGold(services, 2);
                EXPECT_THAT(services.saveFailure(), HasSubstr(root / "save.db"))
                    << "call " << call << " of " << disk.trail();
                services.commit();
                EXPECT_EQ(services.unsaved(), "");
                EXPECT_EQ(services.saveFailure(), "");
            }
            EXPECT_EQ(goldOnDisk(), 2) << "call " << call;
        }
    }
}

TEST_F(DiskFaults, KilledOrCutOffAtAnyCallOfACommitNeverGoesBackToAnOlderSave) {
    const std::string trail = callsOfACommit();
    const int calls = static_cast<int>(trail.size());
    // The log takes the transaction, the file tells of it and syncs, and then the log syncs. These
    // are the numbers of the calls that end each step.
    const int logged = static_cast<int>(trail.find_first_not_of('w'));
    ASSERT_EQ(trail.substr(logged, 3), "WSs") << trail;
    const int told = logged + 1;
    const int toldSynced = logged + 2;
    const int logSynced = logged + 3;
    for (const auto fault : {FaultyDisk::Fault::Freeze, FaultyDisk::Fault::PowerCut}) {
        const bool cut = fault == FaultyDisk::Fault::PowerCut;
        for (int call = 1; call <= calls + 1; ++call) {
            std::filesystem::remove_all(root);
            {
                FaultyDisk disk;
                Services services = start();
                commitGold(services, 1);
                disk.failCall(call, fault);
                commitGold(services, 2);
            }  // What it would write from here on is lost as if it had been killed.
            const Files killed = files();
            const std::string at = (cut ? "cut off at call " : "killed at call ") +
                                   std::to_string(call) + " of " + trail;
            const auto refusedForTheLog = AnyOf(
                HasSubstr("save.db-wal: this log of the latest changes to the save is missing"),
                HasSubstr("save.db: this save is damaged"));

            // A kill keeps what was written, a power cut what was synced. Only between the
            // syncs of the file and of the log can a power cut leave a file that tells of a commit
            // that its log lacks.
            std::string outcome = refusal();
            if (outcome == "started") {
                EXPECT_THAT(goldOnDisk(), AnyOf(1, 2)) << at;
                if (call > (cut ? logSynced : logged)) {
                    EXPECT_EQ(goldOnDisk(), 2) << at;
                }
            } else {
                EXPECT_TRUE(cut && call > toldSynced && call <= logSynced) << at << outcome;
                EXPECT_THAT(outcome, refusedForTheLog) << at;
            }

            // Without the log, what the file holds is the save unless it tells of a commit that
            // it lacks.
            for (const auto& [name, bytes] : killed) folder.write(name, bytes);
            std::filesystem::remove(root / "save.db-wal");
            const int tellsOfIt = cut ? toldSynced : told;
            outcome = refusal();
            if (outcome == "started") {
                EXPECT_EQ(goldOnDisk(), call > tellsOfIt ? 2 : 1) << at;
            } else {
                EXPECT_GT(call, tellsOfIt) << at;
                EXPECT_THAT(outcome, refusedForTheLog) << at;
            }
        }
    }
}

}  // namespace
}  // namespace tessaroon
