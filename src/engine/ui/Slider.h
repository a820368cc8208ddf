#pragma once

#include "scene/Calls.h"
#include "ui/Control.h"

namespace tessaroon {

class Image;
class Rect;

/// Picks a number by dragging a knob from left to right.
class Slider : public Control {
public:
    float value = 0;  ///< Assigning it moves the knob and makes no calls.
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Calls onChange;     ///< A call written without an argument is given the value.
    Handle<Image> bar;  ///< Filled up to the knob.
    Handle<Rect> knob;  ///< A child, anchored at the centre.

    static void describe(Schema<Slider>& schema);

    void arrange(Placement& placement) override;
    void fingerDown(const Touch& touch) override { fingerMoved(touch); }
    void fingerMoved(const Touch& touch) override;

private:
    /// How far the knob goes from one end to the other.
    float travel(float width) const;
};

}  // namespace tessaroon
