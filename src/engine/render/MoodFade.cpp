#include "render/MoodFade.h"

#include <algorithm>
#include <utility>

namespace tessaroon {
namespace {

constexpr float fadeSeconds = 2.5F;
// More than this between two pictures is a cut.
constexpr float longestStride = 4;
constexpr float longestPause = 0.5F;

}  // namespace

Mood MoodFade::follow(const Atmosphere* air, const Mood& wanted, Vec3 eye, double seconds) {
    const auto passed = static_cast<float>(seconds - std::exchange(lastSeconds, seconds));
    const float stride = glm::distance(eye, std::exchange(lastEye, eye));
    if (air != lastAir || wanted.fogDensity != lastFog) {
        lastAir = air;
        lastFog = wanted.fogDensity;
        from = shown;
        progress = 0;
    }
    const bool cut = stride > longestStride || passed > longestPause;
    progress = cut ? 1 : std::min(progress + passed / fadeSeconds, 1.0F);
    // Whatever cannot be blended comes from the first mood, so that is the new one.
    shown = blend(wanted, from, 1 - glm::smoothstep(0.0F, 1.0F, progress));
    return shown;
}

}  // namespace tessaroon
