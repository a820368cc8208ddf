/*
 * Moves a bar's fill toward its target a little each frame.
 */
#include "battle/Barscript.h"

#include <algorithm>

#include "scene/Schema.h"
#include "ui/Image.h"

namespace tessaroon {

void Barscript::describe(Schema<Barscript>& schema) {
    schema.field("fillAmount", &Barscript::fillAmount);
    schema.field("lerpSpeed", &Barscript::lerpSpeed);
    schema.field("content", &Barscript::content, required);
    schema.field("fullColor", &Barscript::fullColor);
    schema.field("lowColor", &Barscript::lowColor);
    schema.field("lerpColors", &Barscript::lerpColors);
    schema.field("MaxValue", &Barscript::MaxValue);
}

void Barscript::onWake() {
    if (lerpColors) content->color = fullColor;
}

void Barscript::onFrame() {
    // Capped at 1 so that a long frame cannot overshoot. With speed 2, a frame of 0.1 s closes a
    // fifth of the gap.
    content->fill = blend(content->fill, fillAmount, std::min(deltaTime() * lerpSpeed, 1.0F));
    // Follows the target and not the gliding fill, so the colour changes at once.
    if (lerpColors) content->color = blend(lowColor, fullColor, std::clamp(fillAmount, 0.0F, 1.0F));
}

}  // namespace tessaroon
