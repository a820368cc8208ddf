/*
 * Turns the object each physics step by a table of directions.
 */
#include "world/helpers/RotateAxis.h"

#include "scene/Schema.h"

namespace tessaroon {

void RotateAxis::describe(Schema<RotateAxis>& schema) {
    schema.field("X", &RotateAxis::X);
    schema.field("speed", &RotateAxis::speed);
}

void RotateAxis::onStep() {
    // Indexed by the value of `Axix`, so the order must match: `left` is 1 and gives -right.
    const std::array turns{axes::up, -axes::right, axes::right,  -axes::up,
                           axes::up, axes::right,  axes::forward};
    transform().turnBy(turns.at(static_cast<std::size_t>(X)) * speed * deltaTime());
}

}  // namespace tessaroon
