#include "battle/Capture.h"

#include <cmath>

#include "battle/Damage.h"

namespace tessaroon {

namespace {

constexpr float sureOdds = 255;
constexpr int shakes = 4;
// With these two, the shake value reaches the top of its range just as the odds become sure.
constexpr float shakeScale = 1048560;
constexpr float oddsScale = 16711680;

float oddsOf(const CaptureAttempt& attempt) {
    const float weakness = 3 * attempt.maxHealth - 2 * attempt.health;
    return attempt.ballFactor * (weakness * static_cast<float>(attempt.catchRate)) /
           (3 * attempt.maxHealth);
}

}  // namespace

int shakeValue(const CaptureAttempt& attempt) {
    const float odds = oddsOf(attempt);
    if (!(odds > 0)) return 0;
    // The fourth root makes four shakes together hold about `odds` times in 255.
    return static_cast<int>(roundToEven(shakeScale / std::sqrt(std::sqrt(oddsScale / odds))));
}

bool ballHolds(const CaptureAttempt& attempt, const std::function<int()>& draw) {
    if (oddsOf(attempt) >= sureOdds) return true;
    const int limit = shakeValue(attempt);
    for (int shake = 0; shake < shakes; ++shake) {
        if (draw() >= limit) return false;
    }
    return true;
}

}  // namespace tessaroon
