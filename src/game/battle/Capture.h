#pragma once

#include <functional>

namespace tessaroon {

/// Everything that decides whether a ball holds, chance aside.
struct CaptureAttempt {
    float maxHealth;
    float health;
    int catchRate;
    float ballFactor;
};

/// Each shake of the ball draws a whole number from 0 to this, both included.
constexpr int highestShakeDraw = 65534;

/// The ball holds for a shake when its draw lies below this value.
int shakeValue(const CaptureAttempt& attempt);

/// Whether the ball holds through all four shakes. A sure capture draws nothing.
bool ballHolds(const CaptureAttempt& attempt, const std::function<int()>& draw);

}  // namespace tessaroon
