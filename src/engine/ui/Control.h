#pragma once

#include "ui/Placement.h"
#include "ui/Widget.h"

namespace tessaroon {

/// A finger on a control, in the control's own space as it was when the finger came down.
struct Touch {
    Vec2 point;
    Vec2 movement;  ///< Since the call before.
    Area area;      ///< The control's.
};

/// A widget that is worked by one finger at a time. The finger stays its own until it is lifted.
class Control : public Widget {
public:
    bool catchesTaps() const override { return true; }

    virtual void fingerDown(const Touch& /*touch*/) {}
    virtual void fingerMoved(const Touch& /*touch*/) {}
    virtual void fingerUp(const Touch& /*touch*/) {}
};

}  // namespace tessaroon
