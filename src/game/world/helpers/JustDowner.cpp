/*
 * P() starts the animation and a routine that hides the bar for three seconds.
 */
#include "world/helpers/JustDowner.h"

#include "animation/Animator.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void JustDowner::describe(Schema<JustDowner>& schema) {
    schema.field("anim", &JustDowner::anim);
    schema.field("xpvar", &JustDowner::xpvar);
    schema.method("P", &JustDowner::P);
}

void JustDowner::P() {
    if (anim) anim->play("Downer");
    start(hideBar());
}

Routine JustDowner::hideBar() {
    // Held for the whole routine, so the bar that was hidden is the one shown again, if it still
    // exists.
    const Handle<Object> bar = xpvar ? xpvar : scene().findNamed("XPBar");
    if (bar) bar->setActive(false);
    co_await 3s;
    if (bar) bar->setActive(true);
}

}  // namespace tessaroon
