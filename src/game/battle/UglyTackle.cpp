/*
 * Moves a creature towards HitSpot and back to where it started. Tackle only switches the two
 * flags by time; onFrame reads them and does the moving, with `lerp` winning if both are set.
 */
#include "battle/UglyTackle.h"

#include "battle/Glide.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

constexpr float lungeSpeed = 2.7F;

}  // namespace

void UglyTackle::describe(Schema<UglyTackle>& schema) {
    schema.field("HitSpot", &UglyTackle::HitSpot, required);
    schema.field("origSpot", &UglyTackle::origSpot);
    schema.field("lerp", &UglyTackle::lerp);
    schema.field("lerp2", &UglyTackle::lerp2);
    schema.method("Tackle", &UglyTackle::Tackle);
}

void UglyTackle::onStart() {
    origSpot = transform().position();
}

void UglyTackle::onFrame() {
    if (lerp || lerp2)
        glide(transform(), lerp ? HitSpot->position() : origSpot, lungeSpeed * deltaTime());
}

Routine UglyTackle::Tackle() {
    lerp2 = false;
    lerp = true;
    // Time ends each leg, not arrival, so the whole attack takes 1.2 seconds.
    co_await 0.6s;
    lerp = false;
    lerp2 = true;
    co_await 0.6s;
    lerp2 = false;
}

}  // namespace tessaroon
