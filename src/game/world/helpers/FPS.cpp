/*
 * Smooths the real frame time and shows its inverse: 0.02 s reads as 50 fps.
 */
#include "world/helpers/FPS.h"

#include <fmt/core.h>

#include "scene/Object.h"
#include "ui/Text.h"

namespace tessaroon {

void FPS::onStart() {
    label = object().get<Text>();
}

void FPS::onFrame() {
    constexpr float smoothing = 0.1F;
    deltaTime = blend(deltaTime, clock().realDelta(), smoothing);
    // The smoothed time begins at 0, and the test keeps that from being a divisor.
    if (label && deltaTime > 0) label->text = fmt::format("{:.0f} fps", 1 / deltaTime);
}

}  // namespace tessaroon
