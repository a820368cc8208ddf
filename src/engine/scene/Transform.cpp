/*
 * Holds a local pose for each object and derives the world pose from the parents on demand. The
 * local setters mark the whole subtree stale and raise its revisions; world() recomputes a stale
 * pose and caches it. World setters convert into the parent's space and go through the local ones.
 * Beside this, the position and rotation from before a step are kept, so that drawing can blend
 * between steps.
 */
#include "scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "scene/Schema.h"

namespace tessaroon {

namespace {
/// A longer move within one step is a jump to another place, and is not smoothed.
constexpr float longestSmoothedMove = 2;
}  // namespace

void Transform::describe(Schema<Transform>& schema) {
    schema.property<Vec3>("at", &Transform::localPosition, &Transform::setLocalPosition);
    schema.property<Vec3>(
        "turn", [](const Transform& self) { return toEuler(self.localRotation()); },
        [](Transform& self, Vec3 degrees) { self.setLocalRotation(fromEuler(degrees)); });
    schema.property<Vec3>("scale", &Transform::localScale, &Transform::setLocalScale);
    schema.property<bool>(
        "active", [](const Transform& self) { return self.object().activeSelf(); },
        [](Transform& self, bool on) { self.object().setActive(on); });

    schema.answer("show", [](Transform& self) { self.object().setActive(true); });
    schema.answer("hide", [](Transform& self) { self.object().setActive(false); });
    schema.answer("toggle",
                  [](Transform& self) { self.object().setActive(!self.object().activeSelf()); });
    schema.answer("destroy", [](Transform& self) { self.object().destroy(); });
}

template <class Value>
void Transform::Before<Value>::note(const Value& current, const Clock& clock) {
    // Only the first change in a step is noted: going from 0 to 0.5 to 1 within step 7 keeps 0,
    // and drawing blends from 0 to 1. A change outside a step clears the note, so it shows at
    // once.
    if (!clock.inStep()) {
        step = -1;
    } else if (step != clock.step()) {
        *this = {current, clock.step()};
    }
}

void Transform::setLocalPosition(Vec3 position) {
    if (position == local.position) return;
    // Must come before the assignment, while the old value is still there.
    positionBefore.note(local.position, clock());
    local.position = position;
    markChanged();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == local.rotation) return;
    rotationBefore.note(local.rotation, clock());
    local.rotation = rotation;
    markChanged();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == local.scale) return;
    local.scale = scale;
    markChanged();
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::placeAt(const Transform& spot) {
    // A copy, since world() returns a reference to a cache that setPosition() makes stale if
    // `spot` hangs below this object.
    const Pose pose = spot.world();
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void Transform::moveBy(Vec3 step) {
    setPosition(position() + rotation() * step);
}

void Transform::turnBy(Vec3 degrees) {
    // Normalising keeps rounding errors from building up over many turns.
    setLocalRotation(glm::normalize(local.rotation * fromEuler(degrees)));
}

void Transform::lookAt(Vec3 point) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (point != position()) setRotation(facing(point - position()));
}

void Transform::turnTo(Vec3 point) {
    lookAt({point.x, position().y, point.z});
}

Vec3 Transform::toWorld(Vec3 localPoint) const {
    return position() + rotation() * (localPoint * scale());
}

// Undoes toWorld() in reverse order: unrotated at position 10 with scale 2, 16 gives (16 - 10) / 2
// = 3. An axis with scale 0 is left undivided, which avoids a division by zero.
Vec3 Transform::toLocal(Vec3 worldPoint) const {
    Vec3 point = glm::conjugate(rotation()) * (worldPoint - position());
    for (int axis = 0; axis < 3; ++axis) {
        if (scale()[axis] != 0) point[axis] /= scale()[axis];
    }
    return point;
}

Mat4 Transform::matrix() const {
    return compose(position(), rotation(), scale());
}

// Works from local poses and multiplies up through the parents' drawn matrices, so their blending
// carries over. The scale is not blended.
Mat4 Transform::drawnMatrix() const {
    Pose pose = local;
    // A note from an earlier step means no move in the current one, so the position is used as it
    // is.
    if (positionBefore.step == clock().step() &&
        glm::distance(positionBefore.value, pose.position) < longestSmoothedMove) {
        pose.position = blend(positionBefore.value, pose.position, clock().betweenSteps());
    }
    if (rotationBefore.step == clock().step()) {
        pose.rotation = turnTowards(rotationBefore.value, pose.rotation, clock().betweenSteps());
    }
    const Mat4 own = compose(pose.position, pose.rotation, pose.scale);
    return parent() ? parent()->drawnMatrix() * own : own;
}

const Transform* Transform::parent() const {
    const Object* above = object().parent();
    return above ? &above->transform() : nullptr;
}

const Transform::Pose& Transform::world() const {
    if (!stale) return cached;
    stale = false;
    const Transform* above = parent();
    if (!above) return cached = local;
    return cached = {above->toWorld(local.position), above->rotation() * local.rotation,
                     above->scale() * local.scale};
}

void Transform::markChanged() {
    stale = true;
    ++changes;
    // Goes on through children that are already stale, as revision() has to change for them as
    // well.
    for (Object* child : object().children()) child->transform().markChanged();
}

}  // namespace tessaroon
