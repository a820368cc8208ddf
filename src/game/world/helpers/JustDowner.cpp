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
    const Handle<Object> hidden = xpvar ? xpvar : scene().findNamed("XPBar");
    if (hidden) hidden->setActive(false);
    co_await 3s;
    if (const auto bar = xpvar ? xpvar : hidden) bar->setActive(true);
}

}  // namespace tessaroon
