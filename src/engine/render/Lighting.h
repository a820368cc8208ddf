#pragma once

#include <array>

#include "base/Math.h"

namespace tessaroon {

/// The light and the air of one view, laid out as the shaders of the world read them.
struct Lighting {
    static constexpr int maxLamps = 4;

    Vec4 toSun{-0.42F, 0.76F, -0.5F, 0};
    Vec4 sunLight{0.46F, 0.41F, 0.3F, 0};
    Vec4 skyLight{0.7F, 0.73F, 0.8F, 0};       ///< Falls on what faces up.
    Vec4 groundLight{0.56F, 0.53F, 0.56F, 0};  ///< Falls on what faces down.
    Vec4 hazeColor{1};
    float hazeStart = 1000;
    float hazeEnd = 2000;
    float fogDensity = 0;
    float seconds = 0;
    std::array<Vec4, maxLamps> lampPlaces{};  ///< The last number is one over the lamp's range.
    std::array<Vec4, maxLamps> lampColors{};
};

}  // namespace tessaroon
