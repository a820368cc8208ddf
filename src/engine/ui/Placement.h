#pragma once

#include "ui/Area.h"

namespace tessaroon {

/// Where an object lies on its canvas and how it appears there. Its children inherit from it.
/// Its own space has the origin in its middle and y up.
struct Placement {
    Mat4 toCanvas{1};  ///< On a screen canvas this leads to pixels, counted from the top left.
    Vec2 size{0};
    float density = 1;  ///< Pixels that one unit should be rasterised with.
    float opacity = 1;
    bool dull = false;  ///< Turns everything grey.
    bool inWorld = false;

    Area area() const { return Area::around({0, 0}, size); }
    Vec2 toPixel(Vec2 point) const { return Vec2(toCanvas * Vec4(point, 0, 1)); }
    /// Not a number while the object is scaled to nothing.
    Vec2 fromPixel(Vec2 pixel) const;
    Area pixelBounds() const;

    /// Narrows the placement to a part of its area.
    void narrowTo(const Area& part);
    /// About the middle.
    void scaleAndTurn(Vec2 scale, float degrees = 0);
};

}  // namespace tessaroon
