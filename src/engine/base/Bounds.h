/*
 * Describes boxes by their lowest and highest corners, for growing, joining and testing them. A
 * box with `min` above `max` is empty; starting from none() and adding points gives the tightest
 * box around them. Points are treated as boxes without size, so add and contains rest on joined
 * and touches.
 */
#pragma once

#include <glm/common.hpp>
#include <limits>

#include "base/Math.h"

namespace tessaroon {

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds around(Vec3 center, Vec3 reach) { return {center - reach, center + reach}; }
    static Bounds between(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }
    /// Holds nothing until something is added.
    static Bounds none() {
        const Vec3 huge{std::numeric_limits<float>::max()};
        // Inside out, so that the first joined point replaces both corners.
        return {huge, -huge};
    }

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5F; }
    Vec3 size() const { return max - min; }
    Vec3 nearestTo(Vec3 point) const { return glm::clamp(point, min, max); }
    Bounds grown(Vec3 margin) const { return {min - margin, max + margin}; }
    Bounds joined(const Bounds& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    // Boxes that merely share a face, edge or corner touch as well.
    bool touches(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
               max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
    }
    bool contains(Vec3 point) const { return touches({point, point}); }
    float distanceTo(Vec3 point) const { return glm::distance(nearestTo(point), point); }
    void add(Vec3 point) { *this = joined({point, point}); }

    /// The box along the axes that holds this one after the transformation.
    Bounds transformed(const Mat4& matrix) const {
        // Arithmetic on the huge corners of an empty box would overflow.
        if (empty()) return *this;
        Vec3 extent{0};
        // Each column shows where one axis of the box goes; absolute values keep opposite
        // directions from cancelling out. A box of size 2, 4, 6 turned by 90 degrees about z gets
        // the size 4, 2, 6.
        for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * size()[axis];
        return around(matrix * Vec4(center(), 1), extent * 0.5F);
    }
};

}  // namespace tessaroon
