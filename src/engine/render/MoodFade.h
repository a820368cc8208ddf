#pragma once

#include "render/Mood.h"

namespace tessaroon {

class Atmosphere;

/// Eases the screen's light when the camera travels into another atmosphere, or into fog. After a
/// cut, such as a door or a change of camera, the new light is there at once.
class MoodFade {
public:
    /// The mood to show at `seconds` to an eye in `air`, whose own mood is `wanted`.
    Mood follow(const Atmosphere* air, const Mood& wanted, Vec3 eye, double seconds);

private:
    const Atmosphere* lastAir = nullptr;  ///< Only compared: it may be gone.
    float lastFog = 0;
    Vec3 lastEye{0};
    double lastSeconds = -1;

    Mood shown;
    Mood from;
    float progress = 1;
};

}  // namespace tessaroon
