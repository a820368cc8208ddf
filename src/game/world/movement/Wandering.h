#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Animator;
class RoamingBody;

/// A creature that walks and stands by turns and now and then takes a new heading. With a
/// RoamingBody it keeps to the ground and turns back when its way is barred.
class Wandering : public Component {
public:
    Handle<Animator> anim;
    float speed = 0;
    bool move = false;  ///< True while it walks.

protected:
    template <class Derived>
    static void describeWandering(Schema<Derived>& schema) {
        schema.field("anim", &Wandering::anim);
        schema.field("speed", &Wandering::speed);
        schema.field("move", &Wandering::move);
    }

    void onEnable() override;
    /// Finds `anim` if it is unset.
    virtual void AnimChecker();
    /// Sets the animation flags from `move`.
    virtual void showMove();
    void stepForward();

    Handle<RoamingBody> body;

private:
    /// Switches between walking and standing, and goes on doing so.
    void Move();
    /// Waits `s` seconds, then calls Move.
    Routine X(int s);
    /// Waits `t` seconds, then calls C.
    Routine RandomMovement(int t);
    /// Turns to a random heading, and goes on doing so.
    void C();
    /// Gives way to the next turn.
    Routine ChangeRotation(float goalRotation);

    int spell = 0;  ///< Counts the times it was enabled, so that earlier routines know to end.
    int latestTurn = 0;
    bool turningBack = false;
};

}  // namespace tessaroon
