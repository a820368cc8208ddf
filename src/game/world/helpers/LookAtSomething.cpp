/*
 * Faces the target anew on each step, so `look` and the target can change while it runs.
 */
#include "world/helpers/LookAtSomething.h"

#include "scene/Schema.h"

namespace tessaroon {

void LookAtSomething::describe(Schema<LookAtSomething>& schema) {
    schema.field("target", &LookAtSomething::target);
    schema.field("look", &LookAtSomething::look);
    schema.field("LookType", &LookAtSomething::LookType);
}

void LookAtSomething::onStep() {
    if (!look || !target) return;
    // turnTo() keeps the object upright, while lookAt() may tilt it.
    if (LookType == T::YOnly) {
        transform().turnTo(target->position());
    } else {
        transform().lookAt(target->position());
    }
}

}  // namespace tessaroon
