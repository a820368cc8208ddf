#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Gives the first call of its object's button the outdoor scene that was played last, if any.
class ContinueButton : public Component {
private:
    void onEnable() override;
};

}  // namespace tessaroon
