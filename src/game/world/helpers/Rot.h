#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Spins its object about its own up axis.
class Rot : public Component {
private:
    void onStep() override;
};

}  // namespace tessaroon
