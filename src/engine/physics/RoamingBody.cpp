/*
 * Moves a creature once per physics step with a few rays in place of a pushed capsule. Offsets
 * pile up in pendingMove; beforeSimulation takes the sum, lets mayGo accept or refuse it whole,
 * then draws the body towards the ground and writes the transform. Enabling registers it with
 * Physics as a Mover and disabling takes it out again.
 */
#include "physics/RoamingBody.h"

#include <algorithm>

#include "physics/Physics.h"
#include "physics/Stride.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr float wakingDistance = 50;
constexpr float personalSpace = 1;
constexpr float shinHeight = stature::stepHeight + 0.05F;
constexpr float deepestDrop = 50;
constexpr float climbPerStep = 0.1F;

std::optional<CollisionWorld::Hit> groundUnder(const CollisionWorld& world, Vec3 spot, float above,
                                               float below) {
    return world.firstHit(spot + axes::up * above, spot - axes::up * below,
                          Layer::Scenery | Layer::Water);
}

float levelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

}  // namespace

void RoamingBody::describe(Schema<RoamingBody>& schema) {
    schema.field("size", &RoamingBody::size);
    schema.field("range", &RoamingBody::range);
    schema.field("floats", &RoamingBody::floats);
}

Vec3 RoamingBody::home() const {
    return firstSpot.value_or(transform().position());
}

void RoamingBody::onEnable() {
    center = axes::up * (size.y / 2);
    Collider::onEnable();
    service<Physics>().addMover(*this);
}

void RoamingBody::onDisable() {
    service<Physics>().removeMover(*this);
    Collider::onDisable();
}

SolidForm RoamingBody::form(Vec3 scale) const {
    return forms::Box{glm::abs(size * scale)};
}

void RoamingBody::beforeSimulation(const CollisionWorld& world) {
    Vec3 spot = transform().position();
    if (!firstSpot) firstSpot = spot;
    const Vec3 offset = std::exchange(pendingMove, Vec3{0});
    refused = false;
    // With no walker in the scene the distance counts as 0, so creatures then move. One that is
    // too far off drops its offset and does not report itself blocked.
    if (offset != Vec3{0} &&
        service<Physics>().distanceToWalker(spot).value_or(0) < wakingDistance) {
        refused = !mayGo(world, spot, offset);
        if (!refused) spot += offset;
    }
    if (!floats && spot != restingAt) {
        // Feels for ground from 1.2 above to 50 below and closes the gap by at most 0.1 a step, so
        // 0.35 takes four steps. After that, restingAt spares it the ray until it moves.
        const auto ground = groundUnder(world, spot, 2 * shinHeight, deepestDrop);
        const float gap = ground ? ground->point.y - spot.y : 0;
        spot.y += std::clamp(gap, -climbPerStep, climbPerStep);
        if (std::abs(gap) <= climbPerStep) restingAt = spot;
    }
    transform().setPosition(spot);
}

bool RoamingBody::mayGo(const CollisionWorld& world, Vec3 from, Vec3 offset) const {
    const float strayed = levelDistance(from + offset, home());
    // Beyond its range it may still come back: with a range of 5, going from 7 to 6.5 passes and
    // from 7 to 7.2 does not.
    if (range > 0 && strayed > range && strayed > levelDistance(from, home())) return false;

    // The offset must not be zero here, as it is normalized.
    const Vec3 nose = offset + glm::normalize(offset) * (size.z * transform().scale().z / 2);
    const Vec3 shin = from + axes::up * shinHeight;
    if (world.firstHit(shin, shin + nose, Layer::Scenery)) return false;
    const auto room = service<Physics>().distanceToWalker(shin + nose);
    if (room && *room < personalSpace) return false;
    if (floats) return true;
    const auto ground = groundUnder(world, from + nose, shinHeight, shinHeight);
    return ground && ground->solid->layer != Layer::Water;
}

}  // namespace tessaroon
