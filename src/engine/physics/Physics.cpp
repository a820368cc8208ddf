/*
 * Runs the physics step and answers rays. Colliders register here, and world() lets those whose
 * transforms have changed catch up before it returns the CollisionWorld. A step runs the movers,
 * the simulation and the movers again, then notes all contacts and only then reports them.
 * Triggers and collisions are kept in separate Meetings.
 */
#include "physics/Physics.h"

#include <algorithm>

#include "physics/Collider.h"
#include "physics/CollisionWorld.h"
#include "physics/Mover.h"
#include "scene/Object.h"

namespace tessaroon {
namespace {

/// How far beyond its edge a trigger keeps a visitor, so that a shuffle there is no new entry.
constexpr float triggerGrip = 0.4F;

/// The capsule that stands for a solid when it visits a trigger.
Capsule capsuleWithin(const Bounds& bounds) {
    // The radius is the smallest half side, so the core can't be negative: bounds of 1 by 2 by 1
    // give a radius of 0.5 and a half core of 0.5.
    const Vec3 half = bounds.size() / 2.F;
    const float radius = std::min({half.x, half.y, half.z});
    return {bounds.center(), radius, half.y - radius};
}

}  // namespace

Physics::Physics() : space(std::make_unique<CollisionWorld>()) {}
Physics::~Physics() = default;

void Physics::step() {
    // Taken once, before the movers run, so distanceToWalker answers with these positions until
    // the next step.
    walkers.clear();
    for (const Solid* visitor : world().visitors())
        if (visitor->layer == Layer::Walker) walkers.push_back(visitor->pose().position);

    for (Mover* mover : movers) mover->beforeSimulation(*space);
    // Calling world() again makes the solids follow whatever the movers have just changed.
    world().simulate(Clock::stepLength);
    for (Mover* mover : movers) mover->afterSimulation();

    // Read from `space` directly, as world() could replace solids while these pointers are in use.
    for (const auto& [a, b] : space->touchingPairs()) noteCollision(*a, *b);
    for (const Solid* visitor : space->visitors()) noteTriggersAround(*visitor);
    triggers.reportAsTriggers();
    collisions.reportAsCollisions();
}

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float reach, Layer layers) {
    // A zero vector can't be normalized.
    if (direction == Vec3{0}) return {};
    const Vec3 end = origin + glm::normalize(direction) * std::min(reach, endless);
    const auto hit = world().firstHit(origin, end, layers);
    if (!hit) return {};
    return RayHit{&hit->solid->collider.subject(), hit->point, hit->normal,
                  glm::distance(origin, hit->point)};
}

CollisionWorld& Physics::world() {
    for (const auto& [collider, place] : colliders)
        if (collider->followedRevision != place->revision()) collider->follow(*space);
    return *space;
}

std::optional<float> Physics::distanceToWalker(Vec3 point) const {
    std::optional<float> nearest;
    for (const Vec3& walker : walkers)
        nearest = std::min(nearest.value_or(endless), glm::distance(walker, point));
    return nearest;
}

void Physics::add(Collider& collider) {
    colliders.push_back({&collider, &collider.transform()});
}

void Physics::remove(Collider& collider) {
    std::erase_if(colliders, [&](const Entry& entry) { return entry.collider == &collider; });
}

void Physics::noteCollision(const Solid& a, const Solid& b) {
    // Puts the older solid first, whichever way round Bullet names them, because Meetings takes
    // the swapped pair for a different one.
    if (a.serial > b.serial) return noteCollision(b, a);
    collisions.note(a.collider.subject(), b.collider.subject());
}

void Physics::noteTriggersAround(const Solid& visitor) {
    const Capsule body = capsuleWithin(visitor.bounds());
    const Capsule held{body.center, body.radius + triggerGrip, body.halfCore};
    Object& guest = visitor.collider.subject();
    for (const Solid* volume : space->solidsIn(held.bounds(), Layer::Trigger)) {
        Object& zone = volume->collider.subject();
        // A newcomer must reach the zone with its own capsule, but a guest from the last step is
        // tested with the wider one. At 0.3 outside the edge a guest therefore stays in, while a
        // newcomer is not let in.
        if (volume->deepestOverlap(triggers.metInLastStep(zone, guest) ? held : body))
            triggers.note(zone, guest);
    }
}

}  // namespace tessaroon
