/*
 * Passes motion between an object and the solid of its collider. Before a simulation step it
 * drives the solid with the current velocity and acceleration; afterwards it takes back the
 * velocity and, unless the solid rests, the pose. Without a shape it moves the transform itself.
 */
#include "physics/Body.h"

#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "physics/SphereCollider.h"
#include "physics/Stride.h"
#include "scene/Schema.h"

namespace tessaroon {

void Body::describe(Schema<Body>& schema) {
    schema.field("mass", &Body::mass);
    schema.field("bounce", &Body::bounce);
    schema.field("gravity", &Body::gravity);
    schema.field("velocity", &Body::velocity);
}

void Body::addExplosionForce(float power, Vec3 origin, float radius, float lift) {
    const float distance = glm::distance(transform().position(), origin);
    const Vec3 away = transform().position() - origin + axes::up * lift;
    // At distance 1 of radius 4, a power of 10 gives 7.5. A zero vector has no direction to
    // normalize.
    if (distance < radius && away != Vec3{0})
        addForce(glm::normalize(away) * power * (1 - distance / radius));
}

Collider* Body::shape() const {
    for (const auto& part : object().components()) {
        Collider* collider = dynamic_cast<BoxCollider*>(part.get());
        if (!collider) collider = dynamic_cast<SphereCollider*>(part.get());
        if (collider && collider->running() && !collider->trigger) return collider;
    }
    return nullptr;
}

void Body::onEnable() {
    service<Physics>().addMover(*this);
    reshapeColliders();
}

void Body::onDisable() {
    service<Physics>().removeMover(*this);
    reshapeColliders();
}

void Body::reshapeColliders() {
    // Runs both when the body starts and when it stops, after the change to the movers.
    for (Collider* collider : collidersBelow(object())) collider->reshape();
}

void Body::onLoad() {
    if (mass <= 0) where().fail("a body's mass must be above 0");
}

void Body::beforeSimulation(const CollisionWorld& /*world*/) {
    // Taking the force out as it is read limits it to one step. `onLoad` has ruled out a mass of
    // 0.
    const Vec3 acceleration =
        std::exchange(pendingForce, Vec3{0}) / mass - axes::up * (gravity ? fallAcceleration : 0);
    if (const Collider* collider = shape()) return collider->solid()->drive(velocity, acceleration);
    velocity += acceleration * Clock::stepLength;
    transform().setPosition(transform().position() + velocity * Clock::stepLength);
}

void Body::afterSimulation() {
    Collider* collider = shape();
    if (!collider) return;
    const Solid& solid = *collider->solid();
    velocity = solid.velocity();
    if (solid.resting()) return;
    const Solid::Pose pose = solid.pose();
    transform().setRotation(pose.rotation);
    // The solid's position is the collider's centre. With a centre 1 up and a scale of 2, an
    // unturned solid at height 5 puts the object at 3.
    transform().setPosition(pose.position -
                            pose.rotation * (collider->center * transform().scale()));
    // Read after both setters, so that it covers their changes.
    collider->followedRevision = transform().revision();
}

}  // namespace tessaroon
