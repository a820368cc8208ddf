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

TEST_F(DiskFaults, KilledAtAnyCallOfACommitStartsWithTheOldOrTheNewAndNeverRefuses) {
    const std::string trail = callsOfACommit();
    const int calls = static_cast<int>(trail.size());
    // Once the log has the whole transaction, the commit is made.
    const int logged = static_cast<int>(trail.find_first_not_of('w'));
    ASSERT_GT(logged, 0) << trail;
    for (int call = 1; call <= calls + 1; ++call) {
        std::filesystem::remove_all(root);
        {
            FaultyDisk disk;
            Services services = start();
            commitGold(services, 1);
            disk.failCall(call, FaultyDisk::Fault::Freeze);
            commitGold(services, 2);
        }  // What it would write from here on is lost as if it had been killed.
        const Files killed = files();
        ASSERT_THAT(goldOnDisk(), AnyOf(1, 2)) << "killed at call " << call << " of " << trail;
        if (call > logged) {
            EXPECT_EQ(goldOnDisk(), 2) << "killed at call " << call << " of " << trail;
        }

        // A commit on its way into the file may be lost with the log, but nothing else may.
        for (const auto& [name, bytes] : killed) folder.write(name, bytes);
        std::filesystem::remove(root / "save.db-wal");
        const std::string outcome = refusal();
        if (outcome == "started") {
            EXPECT_THAT(goldOnDisk(), AnyOf(1, 2)) << "killed at call " << call;
        } else {
            EXPECT_THAT(outcome, HasSubstr("save.db: this save is damaged"));
        }
    }
}

}  // namespace
}  // namespace tessaroon
