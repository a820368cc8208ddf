/*
 * Holds a colour as four floats and converts it to and from a Vec4, through which blending is
 * done.
 */
#pragma once

#include "base/Math.h"

namespace tessaroon {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color from(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    Vec4 channels() const { return {r, g, b, a}; }
    // Replaces the opacity instead of multiplying it.
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Opacity is blended along with the colour, so a caller that wants to keep it must set it again
// afterwards.
inline Color blend(Color from, Color to, float share) {
    return Color::from(blend(from.channels(), to.channels(), share));
}

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color yellow{1, 0.92156863F, 0.015686275F};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace tessaroon
