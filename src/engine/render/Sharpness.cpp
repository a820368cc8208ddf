#include "render/Sharpness.h"

#include <algorithm>
#include <cmath>

namespace tessaroon {
namespace {

/// Frames are judged by the median of each half second.
constexpr double judged = 0.5;
constexpr std::size_t fewestJudged = 4;
/// A longer frame is a pause, such as a scene loading or a hidden page, and is not judged.
constexpr double pause = 0.25;
/// A median up to this much over the budget still keeps to the rate.
constexpr double slack = 1.25;
/// How far one judgement may lower the scale, and how far it raises it.
constexpr float mostLowered = 0.7F;
constexpr float leastLowered = 0.9F;
constexpr float raised = 1.15F;
/// The seconds frames must keep to the rate before a finer scale is tried.
constexpr double firstPatience = 2;
constexpr double longestPatience = 32;

}  // namespace

Sharpness::Sharpness(double framesASecond) : budget(1 / framesASecond), patience(firstPatience) {}

float Sharpness::follow(double seconds, Bounds bounds) {
    bounds.least = std::min(bounds.least, bounds.most);
    if (scale <= 0) scale = bounds.most;
    scale = std::clamp(scale, bounds.least, bounds.most);
    if (seconds > 0 && seconds < pause) {
        window.push_back(seconds);
        windowSpan += seconds;
    }
    if (windowSpan >= judged && window.size() >= fewestJudged) {
        const auto middle = window.begin() + static_cast<std::ptrdiff_t>(window.size() / 2);
        std::nth_element(window.begin(), middle, window.end());
        judge(*middle, bounds);
        window.clear();
        windowSpan = 0;
    }
    return scale;
}

void Sharpness::judge(double typical, const Bounds& bounds) {
    const bool trying = beforeTrying > 0;
    if (typical > budget * slack) {
        calm = 0;
        if (trying) {
            scale = std::max(bounds.least, beforeTrying);
            patience = std::min(patience * 2, longestPatience);
        } else {
            // A frame's cost is mostly its pixels, which go with the square of the scale.
            const auto step = static_cast<float>(std::sqrt(budget / typical));
            scale = std::max(bounds.least, scale * std::clamp(step, mostLowered, leastLowered));
        }
    } else {
        if (trying) patience = firstPatience;
        calm += windowSpan;
    }
    beforeTrying = 0;
    if (calm >= patience && scale < bounds.most) {
        beforeTrying = scale;
        scale = std::min(bounds.most, scale * raised);
        calm = 0;
    }
}

}  // namespace tessaroon
