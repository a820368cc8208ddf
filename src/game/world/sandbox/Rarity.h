#pragma once

#include <optional>

namespace tessaroon {

class Random;

/// The sandbox's odds. Tiers run from 1 (common) to 4 (legendary), balls from 1 (basic) to 4.
namespace rarity {

constexpr int tiers = 4;

/// The tier of a chance encounter, or 0 for none.
int drawTier(Random& random);

/// Whether that ball holds a creature of that tier; empty if there is no such ball or tier.
std::optional<bool> drawCatch(Random& random, int ball, int tier);

}  // namespace rarity

}  // namespace tessaroon
