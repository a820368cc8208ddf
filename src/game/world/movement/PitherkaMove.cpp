#include "world/movement/PitherkaMove.h"

#include "scene/Schema.h"

namespace tessaroon {

void PitherkaMove::describe(Schema<PitherkaMove>& schema) {
    schema.field("speed", &PitherkaMove::speed);
    schema.method("XXXV", &PitherkaMove::XXXV);
}

void PitherkaMove::onEnable() {
    start(RandomMovement(3));
}

void PitherkaMove::onStep() {
    transform().moveBy(axes::forward * speed * deltaTime());
    if (b)
        transform().setRotation(
            turnTowards(transform().rotation(), fromEuler({0, dir, 0}), deltaTime()));
}

Routine PitherkaMove::RandomMovement(int t) {
    co_await std::chrono::seconds{t};
    VBGH -= 90;
    C();
}

void PitherkaMove::C() {
    dir = VBGH;
    b = true;
    callLater("XXXV", 2s);
    start(RandomMovement(5));
}

}  // namespace tessaroon
