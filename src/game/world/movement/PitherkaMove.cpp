/*
 * Swims ahead at every step while a chain of routines lowers the heading by 90 degrees at a time.
 */
#include "world/movement/PitherkaMove.h"

#include "physics/RoamingBody.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

// In seconds.
constexpr int firstTurnDelay = 3;
// Longer than the two seconds of steering, so each turn ends before the next begins.
constexpr int turnPeriod = 5;

}  // namespace

void PitherkaMove::describe(Schema<PitherkaMove>& schema) {
    schema.field("speed", &PitherkaMove::speed);
    schema.method("XXXV", &PitherkaMove::XXXV);
}

void PitherkaMove::onEnable() {
    body = object().get<RoamingBody>();
    start(RandomMovement(firstTurnDelay));
}

void PitherkaMove::onStep() {
    if (body) {
        body->move(transform().forward() * speed * deltaTime());
    } else {
        transform().moveBy(axes::forward * speed * deltaTime());
    }
    if (b)
        transform().setRotation(
            turnTowards(transform().rotation(), fromEuler({0, dir, 0}), deltaTime()));
}

Routine PitherkaMove::RandomMovement(int t) {
    co_await std::chrono::seconds{t};
    // Never wrapped: the headings run -180, -270, -360 and on.
    VBGH -= 90;
    C();
}

void PitherkaMove::C() {
    dir = VBGH;
    b = true;
    // Called by name, so it must match the method registered in describe.
    callLater("XXXV", 2s);
    start(RandomMovement(turnPeriod));
}

}  // namespace tessaroon
