#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Gives the first outdoor scene a return spot before any door has.
class Transport : public Component {
    void onWake() override;
};

}  // namespace tessaroon
