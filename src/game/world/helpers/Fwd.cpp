/*
 * Moves the object on each step by speed times the step's length, in the chosen direction.
 */
#include "world/helpers/Fwd.h"

#include "scene/Schema.h"

namespace tessaroon {

void Fwd::describe(Schema<Fwd>& schema) {
    schema.field("Z", &Fwd::Z);
    schema.field("speed", &Fwd::speed);
}

void Fwd::onStep() {
    // Same order as Aziz, whose value is the index: back is 1, so it picks -forward.
    const std::array directions{axes::forward, -axes::forward, axes::right, -axes::right};
    transform().moveBy(directions.at(static_cast<std::size_t>(Z)) * speed * deltaTime());
}

}  // namespace tessaroon
