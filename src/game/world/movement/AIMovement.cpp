/*
 * Adds limits on movement to the wandering of its base class, which picks the headings and phases.
 */
#include "world/movement/AIMovement.h"

#include "animation/Animator.h"
#include "physics/RoamingBody.h"
#include "scene/Schema.h"

namespace tessaroon {

void AIMovement::describe(Schema<AIMovement>& schema) {
    describeWandering(schema);
    schema.field("Moveable", &AIMovement::Moveable);
}

void AIMovement::onStart() {
    if (Moveable == T::YOnly) {
        // The height is taken only here, so `Moveable` must be `YOnly` by the start.
        spotY = transform().position().y;
        if (body) body->floats = true;
    }

    AnimChecker();
}

void AIMovement::onStep() {
    if (move && Moveable != T::No) stepForward();
    // Comes after the step, so that any rise or fall in it is undone.
    if (Moveable == T::YOnly) {
        const Vec3 spot = transform().position();
        transform().setPosition({spot.x, spotY, spot.z});
    }
}
void AIMovement::AnimChecker() {
    Wandering::AnimChecker();
    if (!anim) anim = object().add<Animator>();
}

}  // namespace tessaroon
