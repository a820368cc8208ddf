/*
 * Moves its object by the stick "Movement", at Speed, once in each step.
 */
#include "world/prototype/lolmovement.h"

#include "scene/Schema.h"

namespace tessaroon {

void lolmovement::describe(Schema<lolmovement>& schema) {
    schema.field("Speed", &lolmovement::Speed);
}

void lolmovement::onStep() {
    gait::followStick(*this, "Movement", Speed);
}

}  // namespace tessaroon
