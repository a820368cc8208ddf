#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Animator;

/// Plays the state "Downer" and hides the experience bar meanwhile.
class JustDowner : public Component {
public:
    Handle<Animator> anim;
    Handle<Object> xpvar;  ///< The bar; if unset, the object named "XPBar".

    static void describe(Schema<JustDowner>& schema);

    void P();

private:
    Routine hideBar();
};

}  // namespace tessaroon
