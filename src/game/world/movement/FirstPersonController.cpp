/*
 * Moves the player in one of two modes, chosen anew at each physics step. The joystick mode
 * follows a named stick and then feels for the ground, and the jump relies on that last result.
 * The axes mode reads two input axes, and also drives the animation flags and footsteps. Both
 * share `Speed`, which running and cycling overwrite.
 */
#include "world/movement/FirstPersonController.h"

#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "core/SceneName.h"
#include "input/Input.h"
#include "physics/WalkingBody.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

// Sets both flags together so that they stay opposite.
void showWalking(const Handle<Animator>& animator, bool walking) {
    if (!animator) return;
    animator->setFlag("walk", walking);
    animator->setFlag("idle", !walking);
}

}  // namespace

void FirstPersonController::describe(Schema<FirstPersonController>& schema) {
    schema.field("moveJoystickName", &FirstPersonController::moveJoystickName);
    schema.field("Speed", &FirstPersonController::Speed);
    schema.field("walkSoundRate", &FirstPersonController::walkSoundRate);
    schema.field("canWalk", &FirstPersonController::canWalk);
    schema.field("BikeGO", &FirstPersonController::BikeGO);
    schema.field("Body", &FirstPersonController::Body);
    schema.field("walk", &FirstPersonController::walk);
    schema.field("bikeAnim", &FirstPersonController::bikeAnim);
    schema.field("ControlType", &FirstPersonController::ControlType);
    schema.field("isGrounded", &FirstPersonController::isGrounded);
    schema.field("raised", &FirstPersonController::raised);
    schema.field("running", &FirstPersonController::running);
    schema.field("biking", &FirstPersonController::biking);
    schema.method("Run", &FirstPersonController::Run);
    schema.method("Bike", &FirstPersonController::Bike);
    schema.method("PlayerJump", &FirstPersonController::PlayerJump);
    schema.method("RaiseHand", &FirstPersonController::RaiseHand);
}

void FirstPersonController::onStart() {
    myRigidbody = object().get<WalkingBody>();
    anim = object().getBelow<Animator>();
    a = object().get<AudioSource>();
    tutorial = SceneName::Tutorial();
    // The object's name alone decides whether this is the sea event; the mount is then sought at
    // child index 1.
    event_ = object().name == "Player-";
    if (const auto mount = object().child(1); event_ && mount) broroAnim = mount->get<Animator>();
    if (!tutorial && !event_ && BikeGO) BikeGO->setActive(false);
}

void FirstPersonController::onStep() {
    // Returns before the ground check, so `isGrounded` is not refreshed in this mode.
    if (ControlType == T::TouchAxes) return walkByAxes();
    gait::followStick(*this, moveJoystickName, Speed);
    PlayerJumpCheck();
}

void FirstPersonController::walkByAxes() {
    if (!canWalk) {
        // While the hand goes up, RaiseHand has cleared "idle"; setting it here would undo that.
        if (!raised) showWalking(anim, false);
        showWalking(broroAnim, false);
        return;
    }

    const Input& input = service<Input>();
    Vec3 step{input.axis("Horizontal"), 0, input.axis("Vertical")};
    // Caps the length but keeps the direction: at a `Speed` of 0.1, axes of 3 and 4 become 0.06
    // and 0.08. Shorter steps pass unchanged, and a zero step is never normalized.
    if (glm::length(step) > Speed) step = glm::normalize(step) * Speed;
    gait::takeStep(*this, step);

    const bool walking = step != Vec3{0};
    if (event_) showWalking(broroAnim, walking);
    // A moving mount carries the player, so the player's own walk and footsteps are skipped. At
    // rest the code goes on, to set the player idle too.
    if (event_ && walking) return;
    showWalking(anim, walking);
    if (walking) WalkRate();
}

void FirstPersonController::allowWalking(bool allowed, Object& joystick) {
    canWalk = allowed;
    joystick.setActive(allowed);
}

void FirstPersonController::Run() {
    running = !running;
    Speed = running ? gait::runningSpeed : gait::walkingSpeed;
}

void FirstPersonController::Bike() {
    // Cycling replaces running, so the next call of Run switches running on.
    running = false;
    biking = !biking;
    Speed = biking ? gait::cyclingSpeed : gait::walkingSpeed;
    if (BikeGO) BikeGO->setActive(biking);
    if (Body) Body->setActive(!biking);
}

void FirstPersonController::PlayerJump() {
    // Replaces the whole velocity rather than adding to it.
    if (isGrounded) myRigidbody->velocity = gait::jump;
}

Routine FirstPersonController::RaiseHand() {
    raised = true;
    anim->setFlag("idle", false);
    anim->trigger("raise");
    co_await 1s;
    raised = false;
}

void FirstPersonController::PlayerJumpCheck() {
    isGrounded = gait::feelsGround(*this);
}

// Called only while walking. After a pause longer than `walkSoundRate` past the due time, the
// first call just moves the due time to slightly before now, and the next call plays. With a rate
// of 0.6, a due time of 10.6 and steps of 0.02, walking again at 12.0 sets 11.98; the sound comes
// at 12.02 and the next is due at 12.62.
void FirstPersonController::WalkRate() {
    const double now = clock().now();
    if (now - walkSoundRate > nextFireTime) {
        nextFireTime = now - deltaTime();
    } else if (now > nextFireTime) {
        Play();
        nextFireTime = now + walkSoundRate;
    }
}
void FirstPersonController::Play() {
    if (a) a->playOnce(walk);
}

}  // namespace tessaroon
