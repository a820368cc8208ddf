#pragma once

#include <array>
#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"
#include "world/movement/Gait.h"

namespace tessaroon {

class Animator;
class AudioSource;
class WalkingBody;

/// Walks the player by the on-screen stick, with footsteps, running, the bike and jumping.
/// Disabling it stops the player in either mode.
class FirstPersonController : public Component {
public:
    /// Only `Joystick` can jump; only `TouchAxes` heeds `canWalk`, animates and plays footsteps.
    enum class T { Joystick, TouchAxes };
    friend constexpr auto namesOf(T /*tag*/) { return std::array{"Joystick", "TouchAxes"}; }

    std::string moveJoystickName = "Movement";
    float Speed = gait::initialSpeed;  ///< Blocks per physics step.
    float walkSoundRate = 0.6F;        ///< Seconds between footsteps.
    bool isGrounded = false;
    bool raised = false;  ///< While the hand is going up.
    bool canWalk = true;
    bool running = false;
    bool biking = false;
    Handle<Object> BikeGO;
    Handle<Object> Body;
    SoundClip walk;  ///< A footstep.
    Handle<Animator> anim;
    Handle<Animator> bikeAnim;
    T ControlType = T::Joystick;

    static void describe(Schema<FirstPersonController>& schema);

    bool heedsStick() const { return enabled() && (canWalk || ControlType == T::Joystick); }

    /// Sets `canWalk`, and shows the joystick only while it is of use.
    void allowWalking(bool allowed, Object& joystick);

    void Run();
    void Bike();
    void PlayerJump();
    Routine RaiseHand();

private:
    void onStart() override;
    void onStep() override;

    void walkByAxes();
    void PlayerJumpCheck();
    void WalkRate();
    void Play();

    Handle<AudioSource> a;       ///< Plays the footsteps.
    Handle<Animator> broroAnim;  ///< The mount of the sea event.
    Handle<WalkingBody> myRigidbody;
    bool event_ = false;  ///< Rides in the sea event.
    bool tutorial = false;
    double nextFireTime = 0;  ///< When the next footstep may play.
};

}  // namespace tessaroon
