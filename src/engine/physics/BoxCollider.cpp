/*
 * Supplies a box of size times scale, made positive: 2 scaled by -3 gives 6.
 */
#include "physics/BoxCollider.h"

#include "scene/Schema.h"

namespace tessaroon {

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    describeCollider(schema);
    schema.field("size", &BoxCollider::size);
}

SolidForm BoxCollider::form(Vec3 scale) const {
    return forms::Box{glm::abs(size * scale)};
}

}  // namespace tessaroon
