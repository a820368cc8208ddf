/*
 * Draws many times from a seeded generator and compares the frequencies with the intended odds.
 */
#include <gmock/gmock.h>

#include <array>
#include <tuple>

#include "base/Random.h"
#include "world/sandbox/Rarity.h"

namespace tessaroon {
namespace {

TEST(Rarity, TiersAndCatchesComeAtTheirOdds) {
    constexpr int draws = 200'000;
    Random random(1);
    std::array<double, 5> tiers{};
    // Each draw adds 250 / 200000, so the tally reads in parts of 250: 1 + 210 + 30 + 8 + 1.
    for (int count = 0; count < draws; ++count) tiers.at(rarity::drawTier(random)) += 250.0 / draws;
    EXPECT_THAT(tiers, testing::Pointwise(testing::DoubleNear(0.5), {1, 210, 30, 8, 1}));

    for (const auto& [ball, tier, chance] :
         {std::tuple{1, 1, 0.31}, {1, 4, 0.172}, {4, 1, 0.365}}) {
        double caught = 0;
        for (int count = 0; count < draws; ++count)
            caught += *rarity::drawCatch(random, ball, tier) ? 1 : 0;
        EXPECT_NEAR(caught / draws, chance, 0.004) << ball << " at " << tier;
    }
    // An unknown ball or tier gives no result, which differs from a failed catch.
    EXPECT_FALSE(rarity::drawCatch(random, 5, 1));
    EXPECT_FALSE(rarity::drawCatch(random, 1, 0));
}

}  // namespace
}  // namespace tessaroon
