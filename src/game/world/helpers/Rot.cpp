/*
 * Turns 100 degrees a second whatever the step length, a full turn in 3.6 seconds.
 */
#include "world/helpers/Rot.h"

#include "scene/Object.h"

namespace tessaroon {

void Rot::onStep() {
    constexpr float degreesPerSecond = 100;
    transform().turnBy(axes::up * degreesPerSecond * deltaTime());
}

}  // namespace tessaroon
