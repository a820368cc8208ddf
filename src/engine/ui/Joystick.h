#pragma once

#include "ui/Control.h"

namespace tessaroon {

class Rect;

/// An on-screen stick, which the game reads from the Input by the name of its object.
class Joystick : public Control {
public:
    float reach = 70;   ///< How far from the middle a finger pushes it all the way.
    Handle<Rect> knob;  ///< Anchored at the centre.

    static void describe(Schema<Joystick>& schema);

    /// Where a finger holds it, within the unit circle; right and up are positive.
    Vec2 push() const { return pushed; }

    void arrange(Placement& placement) override;
    void fingerDown(const Touch& touch) override { fingerMoved(touch); }
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

private:
    void onEnable() override;
    void onDisable() override;

    Vec2 pushed{0};
};

}  // namespace tessaroon
