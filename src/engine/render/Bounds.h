#pragma once

#include <glm/common.hpp>
#include <limits>

#include "base/Math.h"

namespace tessaroon {

/// A box along the axes. It starts empty and grows to hold what is added.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }

    bool empty() const { return low.x > high.x; }
    Vec3 center() const { return (low + high) / 2.0F; }
    Vec3 size() const { return high - low; }
    Bounds grown(float margin) const { return {low - margin, high + margin}; }
    bool contains(Vec3 point) const { return nearestTo(point) == point; }
    float distanceTo(Vec3 point) const { return glm::distance(nearestTo(point), point); }
    Vec3 nearestTo(Vec3 point) const { return glm::clamp(point, low, high); }

    void add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }

    /// The box along the axes that holds this one after the transformation.
    Bounds transformed(const Mat4& matrix) const {
        if (empty()) return {};
        Vec3 extent{0};
        for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * size()[axis];
        return around(matrix * Vec4(center(), 1), extent);
    }
};

}  // namespace tessaroon
