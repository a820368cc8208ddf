/*
 * Advances real and scaled time once a frame and divides scaled time into fixed steps. After
 * beginFrame, nextStep is to be called until it returns false, which also brings now() and delta()
 * back from step time to frame time.
 */
#include "base/Clock.h"

#include <algorithm>

namespace tessaroon {

namespace {
constexpr double stepsPerSecond = 50;
constexpr double roundingSlack = 1e-7;
}  // namespace

double Clock::stepTime() const {
    return static_cast<double>(steps) / stepsPerSecond;
}

float Clock::betweenSteps() const {
    return std::clamp(static_cast<float>((scaled - stepTime()) * stepsPerSecond), 0.F, 1.F);
}

void Clock::beginFrame(double realSeconds) {
    const double scaledSeconds = holds > 0 ? 0 : realSeconds * scale;
    real += realSeconds;
    scaled += scaledSeconds;
    unscaledDelta = static_cast<float>(realSeconds);
    scaledDelta = static_cast<float>(scaledSeconds);
    ++frames;
}

bool Clock::nextStep() {
    // A frame of 0.05 s from the start yields steps at 0.02 and 0.04, then false, and betweenSteps
    // gives 0.5. The slack keeps rounding from putting off a step that is due.
    stepping = scaled + roundingSlack >= stepTime() + 1 / stepsPerSecond;
    if (stepping) ++steps;
    return stepping;
}

}  // namespace tessaroon
