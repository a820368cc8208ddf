#pragma once

#include <string>

#include "base/Color.h"

namespace tessaroon {

/// How a text is set. Opacity plays no part here: it is applied when drawing.
struct TextStyle {
    static constexpr float centered = 0.5F;
    /// On the screen, no text is set smaller than this many points, nor shrinks to fit further, so
    /// that a small screen still shows what it can read.
    static constexpr float legiblePoints = 12;

    float size = 28;  ///< Of an em.
    float leastSize = 12;
    float outline = 0;
    float justification = centered;  ///< 0 sets lines flush left and 1 flush right.
    Color color = colors::white;
    Color outlineColor = colors::black;
    bool seenFromAfar = false;

    /// With sizes in pixels, for `factor` pixels to a unit and `pointSize` pixels to a point.
    TextStyle scaled(float factor, float pointSize) const;
    /// Equal for two styles that look the same.
    std::string key() const;
};

}  // namespace tessaroon
