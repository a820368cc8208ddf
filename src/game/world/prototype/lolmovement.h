#pragma once

#include "scene/Component.h"
#include "world/movement/Gait.h"

namespace tessaroon {

/// A bare mover: the joystick and nothing else.
class lolmovement : public Component {
public:
    float Speed = gait::initialSpeed;  ///< Blocks per physics step.

    static void describe(Schema<lolmovement>& schema);

private:
    void onStep() override;
};

}  // namespace tessaroon
