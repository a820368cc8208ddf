#include "render/Sharpness.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaroon {
namespace {

/// Frames are judged each second.
constexpr double judged = 1;
constexpr int fewestJudged = 4;
/// A longer frame is a pause, such as a scene loading or a hidden page, or else a very slow one.
constexpr double pause = 0.25;
/// A frame this much longer than the budget was shown at least one refresh late: it missed.
constexpr double late = 1.5;
/// More than this share of the frames that the rate allows in a judged second may not miss.
constexpr double mostMissed = 1.0 / 30;
/// How far one judgement may lower the scale, and how far it raises it.
constexpr float mostLowered = 0.7F;
constexpr float leastLowered = 0.9F;
constexpr float raised = 1.15F;
/// The seconds frames must keep to the rate, none missing, before a finer scale is tried.
constexpr double firstPatience = 2;
constexpr double longestPatience = 64;
/// The page stalls while it gives the picture a new size, and the frames that follow a change
/// are not judged.
constexpr int unjudgedAfterChange = 2;

}  // namespace

Sharpness::Sharpness(double framesASecond)
    : budget(1 / framesASecond),
      mostMissedFrames(mostMissed * judged * framesASecond),
      patience(firstPatience) {}

float Sharpness::follow(double seconds, Bounds bounds) {
    bounds.least = std::min(bounds.least, bounds.most);
    if (scale <= 0) scale = bounds.most;
    scale = std::clamp(scale, bounds.least, bounds.most);
    if (seconds <= 0) return scale;
    if (unjudged > 0) {
        --unjudged;
        return scale;
    }
    // A pause counts as a frame that missed, but not in the frames' average: one now and then is
    // borne, and frames that all take as long are drawing, however slowly.
    if (seconds < pause) {
        ++frames;
        span += seconds;
    }
    if (seconds >= budget * late) ++missed;
    // Frames that have already missed more often than a second allows are judged at once.
    if ((span >= judged && frames >= fewestJudged) || missed > mostMissedFrames) judge(bounds);
    return scale;
}

void Sharpness::judge(const Bounds& bounds) {
    const float kept = std::exchange(beforeTrying, 0.0F);
    if (missed > mostMissedFrames) {
        calm = 0;
        // A finer scale that fails, at once or soon after, is not tried again as soon.
        if (kept > 0 || raisedLast) patience = std::min(triedPatience * 2, longestPatience);
        raisedLast = false;
        if (kept > 0) {
            change(std::max(bounds.least, kept));
        } else {
            // A frame's cost is mostly its pixels, which go with the square of the scale.
            const double average = frames > 0 ? span / frames : pause;
            const auto step = static_cast<float>(std::sqrt(budget / average));
            change(std::max(bounds.least, scale * std::clamp(step, mostLowered, leastLowered)));
        }
    } else {
        if (kept > 0) {
            raisedLast = true;
            patience = firstPatience;
        }
        calm = missed == 0 ? calm + span : 0;
    }
    frames = missed = 0;
    span = 0;
    if (calm >= patience && scale < bounds.most) {
        beforeTrying = scale;
        triedPatience = patience;
        change(std::min(bounds.most, scale * raised));
        calm = 0;
    }
}

void Sharpness::change(float to) {
    if (to != scale) unjudged = unjudgedAfterChange;
    scale = to;
}

}  // namespace tessaroon
