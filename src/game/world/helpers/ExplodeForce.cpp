/*
 * Gives the object's body one explosion push at the start, centred on the object's own position;
 * an object without a body is left alone.
 */
#include "world/helpers/ExplodeForce.h"

#include "physics/Body.h"
#include "scene/Schema.h"

namespace tessaroon {

void ExplodeForce::describe(Schema<ExplodeForce>& schema) {
    schema.field("radius", &ExplodeForce::radius);
    schema.field("power", &ExplodeForce::power);
}

void ExplodeForce::onStart() {
    constexpr float lift = 3;
    if (const auto body = object().get<Body>())
        body->addExplosionForce(power, transform().position(), radius, lift);
}

}  // namespace tessaroon
