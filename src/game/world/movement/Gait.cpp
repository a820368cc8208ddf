/*
 * Holds the stepping and ground test that the player controllers share.
 */
#include "world/movement/Gait.h"

#include <algorithm>

#include "input/Input.h"
#include "physics/Physics.h"
#include "physics/WalkingBody.h"
#include "scene/Object.h"

namespace tessaroon::gait {

void takeStep(const Component& walker, Vec3 step) {
    if (const auto body = walker.object().get<WalkingBody>()) {
        // The body is given the step turned into world axes; without a body, moveBy gets it
        // unturned.
        body->move(walker.transform().rotation() * step);
    } else {
        walker.transform().moveBy(step);
    }
}

void followStick(const Component& walker, std::string_view joystick, float speed) {
    const Vec2 stick = walker.service<Input>().stick(joystick);
    const float deflection = std::max(std::abs(stick.x), std::abs(stick.y));
    // Half deflection along one axis gives a quarter of `speed`, since 0.5 * 0.5 = 0.25.
    takeStep(walker, Vec3{stick.x, 0, stick.y} * deflection * speed);
}

bool feelsGround(const Component& walker) {
    // Measured down from the object's position, not from its feet.
    constexpr float reach = 1.1F;
    return walker.service<Physics>()
        .raycast(walker.transform().position(), -axes::up, reach)
        .has_value();
}

}  // namespace tessaroon::gait
