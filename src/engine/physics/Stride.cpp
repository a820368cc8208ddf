/*
 * Walks a person by small tries against the collision world, which it reads but does not change.
 * walk() covers ground in steps that tryStep accepts or refuses; advance() then applies gravity,
 * lands or flies, and clears the trunk of walls, falling back on settle() when sideways pushes
 * fail. They share grounded, which through legRoom() sets how high above the feet the trunk
 * begins, so changing it midway changes what later tests see.
 */
#include "physics/Stride.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace tessaroon {
namespace {

using namespace stature;

constexpr float longestStep = radius / 2;
constexpr float longestWalk = 100;  ///< At once, so that an absurd speed cannot stall the game.
constexpr float airborneLegRoom = 0.1F;  ///< Small, so that a jump gains no extra step.
constexpr float hipHeight = 1;
constexpr float deepestLook = 200;
constexpr float tolerance = 0.002F;
constexpr float fastestFall = 30;
constexpr int mostPushes = 6;
constexpr int highestRescue = 64;  ///< Blocks through which a buried walker is lifted.

constexpr float toe = 0.14F;
const std::array<Vec3, 5> sole{
    {{0, 0, 0}, {toe, 0, toe}, {-toe, 0, toe}, {toe, 0, -toe}, {-toe, 0, -toe}}};
const std::array<Vec3, 4> sides{{{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}}};

bool tooSteep(Vec3 normal) {
    return normal.y < std::cos(glm::radians(steepestSlope));
}

}  // namespace

void Stride::walk(Vec3 offset) {
    offset.y = 0;
    offset /= std::max(1.F, glm::length(offset) / longestWalk);
    // A length of 0.4 gives three steps of 0.133, each within 0.15. A zero offset gives no steps,
    // so nothing is divided by 0. An offset of 250 has been cut to 100 above.
    const int count = static_cast<int>(std::ceil(glm::length(offset) / longestStep));
    for (int done = 0; done < count; ++done) {
        const Vec3 step = offset / static_cast<float>(count);
        // Shores have no wall to slide along, but they follow the grid.
        Vec3 major{step.x, 0, 0};
        Vec3 minor{0, 0, step.z};
        if (std::abs(step.z) > std::abs(step.x)) std::swap(major, minor);
        if (!tryStep(step) && !tryStep(major) && !tryStep(minor)) return;
    }
}

bool Stride::tryStep(Vec3 offset) {
    auto spot = clearOfWalls(feet + offset);
    if (!spot) return false;
    const Ground ground = groundUnder(*spot, legRoom());
    // Someone who is already over water or nothing may go anywhere, or they could never leave.
    if (!bears(ground) && bears(groundUnder(feet, legRoom()))) return false;

    const float rise = ground ? ground->point.y - feet.y : -deepestLook;
    // Steepness counts uphill alone; a slope of any angle may be walked down.
    if (rise > tolerance && tooSteep(ground->normal)) return false;
    // On foot, ground up to 0.55 below draws the feet down with it; in the air, ground may lift
    // them but not pull them down.
    const bool inReach = rise > (grounded ? -stepHeight : 0);
    if (inReach) {
        spot = clearOfWalls({spot->x, ground->point.y, spot->z});
        if (!spot) return false;
    }
    feet = *spot;
    // A step can lose the ground but not win it, as landing is left to advance().
    grounded = grounded && inReach;
    return true;
}

void Stride::advance(float seconds) {
    // Otherwise the step height allowed below would pull a jump straight back to the floor.
    if (velocity.y > 0) grounded = false;
    walk(velocity * seconds);

    const Ground ground = groundUnder(feet, legRoom());
    if (!ground) {
        // With nothing at all below, waiting for a floor is better than falling for ever.
        velocity = Vec3{0};
        grounded = false;
        return;
    }
    const float floor = ground->point.y;
    // The distance under constant acceleration: at 5 upwards and 0.02 seconds, (5 - 0.0981) * 0.02
    // = 0.098.
    const float rise = (velocity.y - fallAcceleration * seconds / 2) * seconds;
    grounded = feet.y + rise <= floor + (grounded ? stepHeight : 0);
    if (grounded) {
        feet.y = floor;
        velocity = Vec3{0};
        touched.push_back(ground->solid);
    } else {
        velocity.y = std::max(velocity.y - fallAcceleration * seconds, -fastestFall);
        fly(rise);
    }
    if (const auto spot = clearOfWalls(feet))
        feet = *spot;
    else
        settle();
}

void Stride::fly(float rise) {
    const Vec3 hips = feet + axes::up * hipHeight;
    const Vec3 crown = feet + axes::up * (height + rise + tolerance);
    const auto ceiling = rise > 0 ? world.firstHit(hips, crown, Layer::Scenery) : std::nullopt;
    // clearOfWalls serves as a yes or no here; its pushed spot is dropped, and advance() pushes
    // again afterwards.
    if (!ceiling && (rise <= 0 || clearOfWalls(feet + axes::up * rise)))
        feet.y += rise;
    else
        velocity.y = 0;
}

void Stride::settle() {
    const Vec3 wanted = feet;
    velocity = Vec3{0};
    // Makes the tries below test a trunk that begins at step height, until one succeeds and sets
    // its own value.
    grounded = true;
    if (tryStanding(wanted)) return;
    for (const float distance : {0.5F, 1.F, 1.5F})
        for (const Vec3& side : sides) {
            const Vec3 beside = wanted + side * distance;
            const Ground ground = groundUnder(beside, hipHeight);
            const bool level = bears(ground) && ground->point.y > wanted.y - hipHeight;
            if (level && tryStanding(beside)) return;
        }
    for (int lift = 1; lift <= 2 * highestRescue; ++lift)
        if (tryStanding(wanted + axes::up * (static_cast<float>(lift) / 2))) return;
    grounded = false;
}

bool Stride::tryStanding(Vec3 spot) {
    const float lift = hipHeight + airborneLegRoom;
    if (world.deepestContact({spot + axes::up * lift, tolerance}, Layer::Scenery)) return false;
    const Ground ground = groundUnder(spot, lift);
    if (!ground) return false;
    // Ground further down is accepted too, but leaves the walker in the air above it, to fall.
    const bool close = ground->point.y > spot.y - stepHeight;
    if (close) spot.y = ground->point.y;
    const auto clear = clearOfWalls(spot);
    if (!clear) return false;
    feet = *clear;
    grounded = close;
    return true;
}

float Stride::legRoom() const {
    return grounded ? stepHeight : airborneLegRoom;
}

Capsule Stride::trunkAt(Vec3 spot) const {
    // On the ground the capsule spans 0.55 to 1.8 above the feet: centre 1.175, halfCore 0.325,
    // plus 0.3 at either end.
    return {spot + axes::up * ((legRoom() + height) / 2), radius,
            (height - legRoom()) / 2 - radius};
}

Stride::Ground Stride::groundUnder(Vec3 spot, float lift) const {
    Ground highest;
    for (const Vec3& part : sole) {
        const Vec3 from = spot + part + axes::up * lift;
        // Each later ray ends at the highest ground so far, since anything lower would not count.
        const Vec3 to{from.x, highest ? highest->point.y : from.y - deepestLook, from.z};
        const Ground found = world.firstHit(from, to, Layer::Scenery | Layer::Water);
        if (found && (!highest || found->point.y > highest->point.y)) highest = found;
    }
    return highest;
}

bool Stride::bears(const Ground& ground) const {
    return ground && (swims || ground->solid->layer != Layer::Water);
}

std::optional<Vec3> Stride::clearOfWalls(Vec3 spot) {
    for (int push = 0; push < mostPushes; ++push) {
        const auto contact = world.deepestContact(trunkAt(spot), Layer::Scenery);
        if (!contact || contact->overlap.depth < tolerance) return spot;
        touched.push_back(contact->solid);
        // Go sideways until the point of contact is one radius from the core again.
        const Vec3 normal = contact->overlap.normal;
        const Vec3 sideways{normal.x, 0, normal.z};
        // A floor or ceiling gives no direction to push in.
        if (glm::length(sideways) < tolerance) return {};
        const float gap = radius - contact->overlap.depth;
        const float above = std::max(gap, 0.F) * normal.y;
        // With depth 0.1 and normal (0.8, 0.6, 0), gap is 0.2 and above is 0.12; the core must be
        // 0.275 away sideways and is 0.16 away, so the spot moves by 0.115. A level normal moves
        // it by the depth.
        const float needed = std::sqrt(radius * radius - above * above);
        spot += glm::normalize(sideways) * needed - sideways * gap;
    }
    return {};
}

}  // namespace tessaroon
