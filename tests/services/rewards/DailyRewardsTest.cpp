/*
 * Plays eleven dates against one save folder and checks both the rungs claimed and the amounts
 * paid.
 */
#include <gmock/gmock.h>

#include "Services.h"
#include "support/TempFolder.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;

TEST(DailyRewards, PaysOneRungADayAndStartsAgainAfterSeven) {
    const TempFolder folder;
    int date = 0;
    std::vector<int> claims;
    // Eight dates pay. The repeats of 100 and 101 are already claimed, and 99 lies before the last
    // claim. The gap from 101 to 105 costs no progress: 105 pays rung 3, 109 pays rung 7 and 110
    // starts again at 1.
    for (const int today : {100, 100, 101, 99, 101, 105, 106, 107, 108, 109, 110}) {
        date = today;
        Services services({.saveFolder = folder.path(), .calendar = [&] { return date; }});
        services.dailyRewards.onClaim = [&](int day) { claims.push_back(day); };
        // Days count from 1 and the ladder from 0. The prize is read before the claim, so that it
        // is the rung about to be paid.
        const DailyRewards::Prize prize = DailyRewards::ladder.at(services.dailyRewards.day() - 1);
        const int before = services.wallet.amount(prize.id);
        const bool claimed = services.dailyRewards.claim();
        EXPECT_EQ(services.wallet.amount(prize.id) - before, claimed ? prize.amount : 0);
        services.commit();
    }
    EXPECT_THAT(claims, ElementsAre(1, 2, 3, 4, 5, 6, 7, 1));
}

}  // namespace
}  // namespace tessaroon
