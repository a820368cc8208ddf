#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Fades its image out each time it is enabled.
class Fade : public Component {
private:
    void onEnable() override;
};

}  // namespace tessaroon
