#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Lets the Space key double the game's speed, and undo that, for as long as its scene lasts.
class FastForwardKey : public Component {
    void onFrame() override;
    void onDestroy() override;
};

}  // namespace tessaroon
