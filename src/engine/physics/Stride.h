#pragma once

#include <optional>
#include <vector>

#include "physics/CollisionWorld.h"

namespace tessaroon {

/// The build of a person on foot, which walking and way-finding agree on.
namespace stature {
inline constexpr float radius = 0.3F;
inline constexpr float height = 1.8F;
inline constexpr float stepHeight = 0.55F;
inline constexpr float steepestSlope = 50;  ///< Degrees.
}  // namespace stature

inline constexpr float fallAcceleration = 9.81F;

/// The rules of walking. The legs are rays that feel for the ground, and the trunk above them is a
/// capsule that is pushed out of walls. It advances by less than its radius at a time, so no speed
/// takes it through anything.
struct Stride {
    const CollisionWorld& world;
    Vec3 feet{0};
    Vec3 velocity{0};
    bool grounded = false;
    bool swims = false;
    std::vector<const Solid*> touched;  ///< The walls and floors that it has met.

    /// Moves over the ground, along walls and shores, and up and down steps.
    void walk(Vec3 offset);
    /// Lets time pass: falling, landing, and giving way to things that moved.
    void advance(float seconds);
    /// Gets out of whatever it was put into, and onto ground that is close below.
    void settle();

private:
    using Ground = std::optional<CollisionWorld::Hit>;

    bool tryStep(Vec3 offset);
    void fly(float rise);
    float legRoom() const;
    Capsule trunkAt(Vec3 spot) const;
    Ground groundUnder(Vec3 spot, float lift) const;
    bool bears(const Ground& ground) const;
    /// The spot pushed sideways out of all walls, or nothing if that cannot be done.
    std::optional<Vec3> clearOfWalls(Vec3 spot);
    bool tryStanding(Vec3 spot);
};

}  // namespace tessaroon
