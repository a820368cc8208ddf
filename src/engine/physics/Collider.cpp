/*
 * Keeps a collider's solid in step with its object. Enabling only registers the collider with
 * Physics; the solid is made later, when Physics finds that the transform's revision differs from
 * `followedRevision` and calls follow. From then on follow moves that solid, or replaces it if the
 * scale has changed.
 */
#include "physics/Collider.h"

#include <algorithm>

#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/Solid.h"
#include "scene/Object.h"

namespace tessaroon {
namespace {

bool holdsOnlyColliders(const Object& object) {
    const auto& parts = object.components();
    // The first component is left out of the test, so the list must not be empty.
    return std::all_of(parts.begin() + 1, parts.end(),
                       [](const auto& part) { return dynamic_cast<Collider*>(part.get()); });
}

}  // namespace

std::vector<Collider*> collidersBelow(Object& top) {
    std::vector<Collider*> found;
    for (const Object* object : top.subtree())
        for (const auto& part : object->components())
            if (auto* collider = dynamic_cast<Collider*>(part.get())) found.push_back(collider);
    return found;
}

Collider::Collider() = default;
Collider::~Collider() = default;

Object& Collider::subject() const {
    if (owner) return *owner;
    Object* whole = &object();
    while (trigger && whole->parent() && holdsOnlyColliders(*whole)) whole = whole->parent();
    return *whole;
}

void Collider::onEnable() {
    service<Physics>().add(*this);
    reshape();
}

void Collider::onDisable() {
    service<Physics>().remove(*this);
    placed.reset();
}

void Collider::reshape() {
    placed.reset();
    // One less than the current revision can't equal it, even when it wraps around at 0, so
    // Physics is sure to call follow next time.
    followedRevision = transform().revision() - 1;
}

// The order matters: a trigger or water collider stays one even under a running body.
Layer Collider::layer() const {
    if (trigger) return Layer::Trigger;
    if (water) return Layer::Water;
    if (const auto body = object().getAbove<Body>(); body && body->running())
        return body->shape() == this ? Layer::Loose : Layer::Cargo;
    return passable ? Layer::Creature : Layer::Scenery;
}

void Collider::follow(CollisionWorld& world) {
    const Transform& place = transform();
    followedRevision = place.revision();
    const Solid::Pose pose{place.toWorld(center), place.rotation()};
    // Scale is built into the shape, so only a change of place or rotation can reuse the solid. A
    // reused solid also keeps the layer and substance it was made with.
    if (placed && place.scale() == placedScale) return placed->place(pose);

    placedScale = place.scale();
    const auto body = object().get<Body>();
    placed = std::make_unique<Solid>(
        world, *this, form(placedScale), layer(), pose,
        body ? Solid::Substance{body->mass, body->bounce} : Solid::Substance{});
}

}  // namespace tessaroon
