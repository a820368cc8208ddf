/*
 * Runs a Stride for each physics step: the body's state goes in, the pending offset is walked,
 * time passes, and the outcome is copied back before the touched solids are reported to Physics.
 * The stride lives for that step alone, so what must last is kept in the members.
 */
#include "physics/WalkingBody.h"

#include "physics/Physics.h"
#include "physics/Stride.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

constexpr float eyeLagKept = 0.8F;  ///< From one step to the next.
constexpr float smallestEyeLag = 0.001F;

}  // namespace

void WalkingBody::describe(Schema<WalkingBody>& schema) {
    schema.field("eye", &WalkingBody::eye);
    schema.field("swims", &WalkingBody::swims);
}

Vec3 WalkingBody::feet() const {
    return transform().position() - axes::up * originHeight;
}

void WalkingBody::onEnable() {
    center = axes::up * (stature::height / 2 - originHeight);
    Collider::onEnable();
    service<Physics>().addMover(*this);
}

void WalkingBody::onDisable() {
    service<Physics>().removeMover(*this);
    Collider::onDisable();
    leftAt.reset();
    pendingMove = Vec3{0};
}

SolidForm WalkingBody::form(Vec3 /*scale*/) const {
    return forms::Pill{stature::radius, stature::height};
}

void WalkingBody::beforeSimulation(const CollisionWorld& world) {
    Stride stride{world, feet(), velocity, standing, swims};
    // An empty leftAt differs from any position, so the first step after enabling settles and
    // counts as a placement too.
    if (leftAt != transform().position()) {
        ++placementCount;
        stride.settle();
    }
    // Taken after settling, so that the eye does not ease a placement.
    const bool stood = stride.grounded;
    const float heightBefore = stride.feet.y;
    stride.walk(std::exchange(pendingMove, Vec3{0}));
    stride.advance(Clock::stepLength);

    velocity = stride.velocity;
    standing = stride.grounded;
    transform().setPosition(stride.feet + axes::up * originHeight);
    leftAt = transform().position();
    easeEye(stood && standing ? stride.feet.y - heightBefore : 0);
    for (const Solid* other : stride.touched) service<Physics>().noteCollision(*solid(), *other);
}

void WalkingBody::easeEye(float climbed) {
    if (!eye) return;
    // A climb of 0.5 sets the eye 0.4 too low, then 0.32, until the lag falls under 0.001 and is
    // dropped.
    float lag = (eyeLag - climbed) * eyeLagKept;
    if (std::abs(lag) < smallestEyeLag) lag = 0;
    eye->setLocalPosition(eye->localPosition() + axes::up * (lag - eyeLag));
    eyeLag = lag;
}

}  // namespace tessaroon
