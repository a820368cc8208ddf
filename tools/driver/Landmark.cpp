/*
 * Reduces an object to its position, its triggers and one box around its solid colliders, and
 * answers from these where to stand, where to look and whether a walker has arrived. The triggers
 * are pointers to parts it does not own, so a Landmark is for use on the spot; Pilot makes a new
 * one for each question.
 */
#include "Landmark.h"

#include <algorithm>

#include "base/Ranges.h"
#include "physics/Physics.h"
#include "physics/Stride.h"
#include "physics/WalkingBody.h"
#include "scene/Object.h"

namespace tessaroon {

Landmark::Landmark(Object& object) : position(object.transform().position()) {
    object.context().service<Physics>().world();  // Puts new colliders in their places.
    for (const Collider* collider : collidersBelow(object)) {
        const Solid* part = collider->solid();
        // Colliders below the object that answer to another subject are left out.
        if (!part || &collider->subject() != &object) continue;
        if (collider->trigger) {
            triggers.push_back(part);
        } else {
            solid = solid.joined(part->bounds());
        }
    }
}

Vec3 Landmark::standingSpot(Vec3 from) const {
    const auto covers = [&](const Solid* trigger) {
        return trigger->bounds().grown(axes::up * stature::height).contains(position);
    };
    // The position will do if there are no triggers or if one, grown by a walker's height,
    // contains it. Otherwise the centre of the trigger nearest to the walker is taken.
    if (triggers.empty() || ranges::any_of(triggers, covers)) return position;
    const auto distance = [&](const Solid* trigger) { return trigger->bounds().distanceTo(from); };
    return (*ranges::min_element(triggers, {}, distance))->bounds().center();
}

Vec3 Landmark::middle() const {
    if (!solid.empty()) return solid.center();
    return triggers.empty() ? position : triggers.front()->bounds().center();
}

Vec3 Landmark::nearestTo(Vec3 point) const {
    Vec3 nearest = solid.empty() ? position : solid.nearestTo(point);
    for (const Solid* trigger : triggers) {
        const Bounds volume = trigger->bounds();
        // Strictly less, so on a tie the solid box or the earlier trigger is kept.
        if (volume.distanceTo(point) < glm::distance(nearest, point))
            nearest = volume.nearestTo(point);
    }
    return nearest;
}

bool Landmark::awaits(const WalkingBody& walker) const {
    // The capsule's centre lies half a height above the feet. Its half length leaves out the
    // radius, which the round ends add again, so it spans exactly from the feet to the full
    // height.
    const Capsule body{walker.feet() + axes::up * (stature::height / 2), stature::radius,
                       stature::height / 2 - stature::radius};
    const auto touched = [&](const Solid* trigger) {
        return trigger->deepestOverlap(body).has_value();
    };
    return !triggers.empty() && ranges::none_of(triggers, touched);
}

}  // namespace tessaroon
