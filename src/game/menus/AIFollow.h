#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Animator;
class PathAgent;

/// Keeps a creature walking after its target, by the PathAgent on its object.
class AIFollow : public Component {
public:
    Handle<Transform> target;  ///< The player, if unset.
    Handle<Animator> anim;
    bool canfollow = false;

    static void describe(Schema<AIFollow>& schema);

private:
    void onStart() override;
    void onFrame() override;

    Handle<PathAgent> agent;
};

}  // namespace tessaroon
