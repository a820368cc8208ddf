#pragma once

#include <functional>
#include <optional>

#include "creatures/ZirvanType.h"

namespace tessaroon {

/// Everything that decides the damage of one hit, chance aside.
struct Hit {
    float attack;
    int level;
    int power;
    ZirvanType type;
    float defence;
    Typing defender;
};

/// A hit deals between this share and all of its damage.
constexpr float weakestRoll = 0.85F;

/// The damage as a whole number, or nothing when the hit has no effect. `roll` gives a factor
/// from `weakestRoll` to 1, and is asked once for each element factor that the defender can take.
std::optional<float> damageOf(const Hit& hit, const std::function<float()>& roll);

/// The nearest whole number; an exact half goes to the even one.
float roundToEven(float value);

}  // namespace tessaroon
