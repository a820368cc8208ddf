#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Sends a figure walking across the title screen, twice each time it is enabled.
class ScreenOne : public Component {
public:
    Handle<Object> guyAnim;  ///< The figure.

    static void describe(Schema<ScreenOne>& schema);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override { ++cycle; }
    void onFrame() override;

    Routine parade();

    Vec3 oP{0};     ///< Where the figure sets out.
    int cycle = 0;  ///< Changes when the running parade is to end.
};

}  // namespace tessaroon
