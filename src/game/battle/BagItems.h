#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "base/Clock.h"
#include "base/Ranges.h"

namespace tessaroon {

/// A kind of capture ball.
struct BallKind {
    std::string_view type;     ///< As it is shown.
    std::string_view counter;  ///< In the wallet.
    float factor;
    Seconds struggle;  ///< How long a creature takes to break out.
};

constexpr std::array<BallKind, 4> ballKinds = {{
    {"Capsora", "capsora", 1, 4s},
    {"Great Capsora", "greatball", 1.5F, 3.5s},
    {"Super Capsora", "superball", 2, 4s},
    {"Extreme Capsora", "extremeball", 3, 4s},
}};

/// Null for a name that is no ball's.
inline const BallKind* findBall(std::string_view type) {
    const auto* kind = ranges::find(ballKinds, type, &BallKind::type);
    return kind == ballKinds.end() ? nullptr : kind;
}

struct PotionKind {
    std::string_view counter;
    float heals;
};

constexpr std::array<PotionKind, 4> potionKinds = {{
    {"potion", 10},
    {"superpotion", 20},
    {"extremepotion", 50},
    {"maxpotion", std::numeric_limits<float>::infinity()},
}};

}  // namespace tessaroon
