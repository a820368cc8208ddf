/*
 * Makes the ball as a Pill of height 0; a radius of 0.5 under scales 1, -3 and 2 gives 1.5.
 */
#include "physics/SphereCollider.h"

#include "scene/Schema.h"

namespace tessaroon {

void SphereCollider::describe(Schema<SphereCollider>& schema) {
    describeCollider(schema);
    schema.field("radius", &SphereCollider::radius);
}

SolidForm SphereCollider::form(Vec3 scale) const {
    const Vec3 reach = glm::abs(scale) * radius;
    return forms::Pill{std::max({reach.x, reach.y, reach.z}), 0};
}

}  // namespace tessaroon
