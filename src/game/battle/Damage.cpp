/*
 * Turns one hit into whole damage from its stats, its element factor and a luck roll.
 */
#include "battle/Damage.h"

#include <cmath>

#include "battle/ElementChart.h"

namespace tessaroon {

std::optional<float> damageOf(const Hit& hit, const std::function<float()>& roll) {
    const float factor = elementFactor(hit.type, hit.defender);
    const int doublings = hit.defender.dual() ? 2 : 1;
    float luck = 0;
    // Rolls once per possible factor, 2 to 1/2 or, for two types, 4 to 1/4, and keeps the roll of
    // the actual one. A hit without effect uses up its rolls too.
    for (int exponent = doublings; exponent >= -doublings; --exponent) {
        const float rolled = roll();
        if (std::ldexp(1.0F, exponent) == factor) luck = rolled;
    }
    if (factor == 0) return std::nullopt;

    // At level 50 the share is 110 / 250 = 0.44; equal stats and power 50 then give a base of 24.
    const float levelShare = (static_cast<float>(2 * hit.level) + 10) / 250;
    const float base = hit.attack / hit.defence * levelShare * static_cast<float>(hit.power) + 2;
    const float damage = factor * luck * base;
    // A defence of 0 makes the quotient infinite or not a number, which counts as no damage.
    return std::isfinite(damage) ? roundToEven(damage) : 0;
}

float roundToEven(float value) {
    return std::nearbyint(value);
}

}  // namespace tessaroon
