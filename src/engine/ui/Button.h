#pragma once

#include "scene/Assets.h"
#include "scene/Calls.h"
#include "ui/Control.h"

namespace tessaroon {

/// Makes its calls when a finger comes down on its area and is lifted there.
class Button : public Control {
public:
    bool interactable = true;  ///< While false it is grey, with all its children, and does nothing.
    Calls onPress;
    SoundClip sound;

    static void describe(Schema<Button>& schema);

    void setInteractable(bool on) { interactable = on; }

    void arrange(Placement& placement) override;
    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

private:
    void onDisable() override;

    bool held = false;
    bool fingerInside = false;
    double releasedAt = -1;  ///< Unscaled time.
};

}  // namespace tessaroon
