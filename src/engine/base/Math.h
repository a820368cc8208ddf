#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is left-handed, with Y up and +Z forward. Angles are degrees.
namespace tessaroon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axes {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axes

inline const Quat noRotation{1, 0, 0, 0};

/// Turns about Z, then X, then Y. Positive yaw (y) turns right, positive pitch (x) looks down.
Quat fromEuler(Vec3 degrees);

/// The inverse of fromEuler, with the pitch in [-90, 90] and the others in [-180, 180].
Vec3 toEuler(Quat rotation);

/// The rotation without roll whose forward axis points along `direction`.
Quat facing(Vec3 direction);

/// The way from one rotation to another by the shorter arc; `share` is clamped to [0, 1].
Quat turnTowards(Quat from, Quat to, float share);

/// The smallest angle that turns one rotation into the other.
float angleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

/// Linear interpolation with `share` clamped to [0, 1].
template <class T>
T blend(T from, T to, float share) {
    return share <= 0 ? from : share >= 1 ? to : from + (to - from) * share;
}

}  // namespace tessaroon
