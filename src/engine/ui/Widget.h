#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Painter;
struct Placement;

/// A component that takes part in a canvas while it is enabled.
class Widget : public Component {
public:
    /// Called before its object's children are placed. It may change how the object and they
    /// appear.
    virtual void arrange(Placement& /*placement*/) {}

    virtual void paint(Painter& /*painter*/, const Placement& /*placement*/) {}

    /// Whether a finger on its area stops here.
    virtual bool catchesTaps() const { return false; }
};

}  // namespace tessaroon
