#include "world/sandbox/Rarity.h"

#include <algorithm>
#include <array>

#include "base/Random.h"
#include "base/Ranges.h"

namespace tessaroon::rarity {
namespace {

/// The highest draw that gives no creature, and then each tier.
constexpr std::array highestDraw{0, 210, 240, 248, 249};

/// How many numbers a catch is drawn from, by ball and tier.
constexpr std::array<std::array<int, tiers>, 4> catchRanges{
    {{100, 105, 120, 180}, {95, 100, 115, 160}, {90, 95, 105, 140}, {85, 90, 100, 120}}};
constexpr int highestCatch = 30;

}  // namespace

int drawTier(Random& random) {
    const int draw = random.below(0, highestDraw.back() + 1);
    return static_cast<int>(ranges::lower_bound(highestDraw, draw) - highestDraw.begin());
}

std::optional<bool> drawCatch(Random& random, int ball, int tier) {
    if (ball < 1 || ball > std::ssize(catchRanges) || tier < 1 || tier > tiers) return {};
    return random.below(0, catchRanges.at(ball - 1).at(tier - 1)) <= highestCatch;
}

}  // namespace tessaroon::rarity
