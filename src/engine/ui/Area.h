#pragma once

#include "base/Math.h"

namespace tessaroon {

/// An upright rectangle, from its least corner to its greatest.
struct Area {
    Vec2 low{0};
    Vec2 high{0};

    static Area around(Vec2 center, Vec2 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }

    Vec2 size() const { return high - low; }
    Vec2 center() const { return (low + high) / 2.0F; }
    /// The point that lies those shares of the way from `low` to `high`.
    Vec2 at(Vec2 shares) const { return low + size() * shares; }
    bool operator==(const Area&) const = default;
    Area inset(Vec2 by) const { return {low + by, high - by}; }
    Area moved(Vec2 by) const { return {low + by, high + by}; }
    bool isEmpty() const { return !(high.x > low.x && high.y > low.y); }
    bool contains(Vec2 point) const {
        return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
    }
};

}  // namespace tessaroon
