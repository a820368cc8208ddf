/*
 * Converts between quaternions, angles in degrees and matrices. fromEuler fixes the order of the
 * turns, and toEuler and facing rely on that same order and on its signs, so the three must change
 * together.
 */
#include "base/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace tessaroon {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw.
    return glm::angleAxis(angles.y, axes::up) * glm::angleAxis(angles.x, axes::right) *
           glm::angleAxis(angles.z, axes::forward);
}

Vec3 toEuler(Quat rotation) {
    const Vec3 right = rotation * axes::right;
    const Vec3 up = rotation * axes::up;
    const Vec3 forward = rotation * axes::forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (level < 1e-5F) return glm::degrees(Vec3{pitch, std::atan2(-right.z, right.x), 0});
    // Roll leaves `forward` alone, so pitch and yaw can be read from it; roll then shows in the
    // heights of `right` and `up`.
    return glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)});
}

Quat facing(Vec3 direction) {
    // Pitch is positive downwards: {0, -1, 0} gives 90 degrees. The length of the direction does
    // not matter.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return fromEuler(glm::degrees(Vec3{pitch, std::atan2(direction.x, direction.z), 0}));
}

Quat turnTowards(Quat from, Quat to, float share) {
    return glm::normalize(glm::slerp(from, to, std::clamp(share, 0.F, 1.F)));
}

float angleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 1 keeps a rounding error from making acos return NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.F)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

}  // namespace tessaroon
