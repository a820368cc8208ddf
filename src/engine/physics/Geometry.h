#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "base/Bounds.h"

namespace tessaroon {

using Triangle = std::array<Vec3, 3>;

/// An upright capsule: all points within `radius` of a vertical line, its core.
struct Capsule {
    Vec3 center{0};
    float radius = 0;
    float halfCore = 0;

    Bounds bounds() const { return Bounds::around(center, {radius, radius + halfCore, radius}); }
};

/// The forms that a collider can take, each around its own origin.
namespace forms {
struct Box {
    Vec3 size;
};
/// A sphere when it is no higher than wide.
struct Pill {
    float radius;
    float height;
};
using Mesh = std::vector<Triangle>;
using Blocks = std::vector<Bounds>;
}  // namespace forms

using SolidForm = std::variant<forms::Box, forms::Pill, forms::Mesh, forms::Blocks>;

/// Where a line enters a surface.
struct Crossing {
    float share = 0;  ///< Of the way from the line's start to its end.
    Vec3 normal{0};
};

/// How far a capsule reaches into something, and the way out.
struct Overlap {
    float depth = 0;
    Vec3 normal{0};
};

/// Nothing for a line that starts inside the box.
std::optional<Crossing> crossing(const Bounds& box, Vec3 from, Vec3 to);

/// With the core itself inside the box, the depth is the radius and the way out is up.
std::optional<Overlap> overlap(const Bounds& box, const Capsule& capsule);

/// Wound so that cross(b - a, c - a) points outwards.
std::array<Triangle, 12> facesOf(const Bounds& box);

}  // namespace tessaroon
