#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Destroys whatever collides with its object, except the object named "Player".
class Destroyer : public Component {
private:
    void onCollision(Object& other) override;
};

}  // namespace tessaroon
