/*
 * Lowers the opacity of its painted part from 1 to 0, frame by frame.
 */
#include "world/helpers/FadeIce.h"

#include <algorithm>

#include "render/Painted.h"
#include "scene/Schema.h"

namespace tessaroon {

void FadeIce::describe(Schema<FadeIce>& schema) {
    schema.field("fadeSpeed", &FadeIce::fadeSpeed);
}

void FadeIce::onStart() {
    start(melt(object().get<Painted>()));
}

Routine FadeIce::melt(Handle<Painted> ice) {
    float alpha = 1;
    while (ice && alpha > 0) {
        alpha -= fadeSpeed * deltaTime();
        // The last step can pass 0, so the tint is held there: 0.01 less 0.02 is stored as 0.
        ice->tint.a = std::max(alpha, 0.F);
        co_await nextFrame;
    }
}

}  // namespace tessaroon
