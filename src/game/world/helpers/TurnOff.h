#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

/// Switches its object off `seconds` after each time it is enabled.
class TurnOff : public Component {
public:
    enum class Scene { None, Battle };
    friend constexpr auto namesOf(Scene /*tag*/) { return std::array{"None", "Battle"}; }

    float seconds = 0;
    Scene CurrentScene = Scene::None;  ///< A note for the designer; it changes nothing.

    static void describe(Schema<TurnOff>& schema);

private:
    void onEnable() override;
    Routine expire();
};

}  // namespace tessaroon
