/*
 * Turns a finger's position into a value, and the value into the places of knob and bar. Both
 * directions use `travel`, so that they agree. A drag only stores the value and makes the calls;
 * `arrange` moves the knob.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Rect.h"

namespace tessaroon {

void Slider::describe(Schema<Slider>& schema) {
    schema.field("value", &Slider::value);
    schema.field("min", &Slider::min);
    schema.field("max", &Slider::max);
    schema.field("wholeNumbers", &Slider::wholeNumbers);
    schema.field("onChange", &Slider::onChange);
    schema.field("bar", &Slider::bar);
    schema.field("knob", &Slider::knob);
}

void Slider::arrange(Placement& placement) {
    // An empty or reversed range counts as 0, which also avoids a division by zero.
    const float share = max > min ? std::clamp((value - min) / (max - min), 0.0F, 1.0F) : 0;
    if (bar) bar->fill = share;
    if (knob) knob->at.x = (share - 0.5F) * travel(placement.size.x);
}

void Slider::fingerMoved(const Touch& touch) {
    if (!running()) return;
    // The point is counted from the middle: with a travel of 200, an x of 50 gives a share of
    // 0.75.
    float picked = blend(min, max, touch.point.x / travel(touch.area.size().x) + 0.5F);
    if (wholeNumbers) picked = std::round(picked);
    if (std::exchange(value, picked) != picked) onChange(picked);
}

float Slider::travel(float width) const {
    // At least 1, because `fingerMoved` divides by it.
    return std::max(1.0F, width - (knob ? knob->size.x : 0));
}

}  // namespace tessaroon
