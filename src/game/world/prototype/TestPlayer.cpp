/*
 * Drives a test player by the shared gait functions, with a limited stock of balls to throw.
 * Starting it shows the stock, begins a one-time cleanup and sets off repeated rounds of
 * creatures. Each physics step moves first and then feels for the ground, and a jump goes by that
 * last result.
 */
#include "world/prototype/TestPlayer.h"

#include <fmt/core.h>

#include "audio/AudioSource.h"
#include "physics/Body.h"
#include "physics/WalkingBody.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void TestPlayer::describe(Schema<TestPlayer>& schema) {
    schema.field("moveJoystickName", &TestPlayer::moveJoystickName);
    schema.field("Speed", &TestPlayer::Speed);
    schema.field("Ball", &TestPlayer::Ball, required);
    schema.field("ThrowSpot", &TestPlayer::ThrowSpot, required);
    schema.field("force", &TestPlayer::force);
    schema.field("balls", &TestPlayer::balls);
    schema.field("Load", &TestPlayer::Load);
    schema.field("BattleText", &TestPlayer::BattleText);
    schema.field("sfx", &TestPlayer::sfx);
    schema.field("isGrounded", &TestPlayer::isGrounded);
    schema.field("running", &TestPlayer::running);
    schema.method("Run", &TestPlayer::Run);
    schema.method("PlayerJump", &TestPlayer::PlayerJump);
    schema.method("Throw", &TestPlayer::Throw);
    schema.method("load", &TestPlayer::load);
    schema.method("Buy", &TestPlayer::Buy);
    schema.method("Restore", &TestPlayer::Restore);
    schema.method("GH", &TestPlayer::GH);
    schema.method("U", &TestPlayer::U);
}

void TestPlayer::Run() {
    running = !running;
    // Switching running off gives 0.11, not the 0.1 that `Speed` starts with.
    Speed = running ? gait::runningSpeed : gait::walkingSpeed;
}

void TestPlayer::PlayerJump() {
    if (isGrounded) myRigidbody->velocity = gait::jump;
}

void TestPlayer::Throw() {
    if (balls <= 0) return;
    Object& ball = scene().spawn(Ball, {.position = ThrowSpot->position(), .rotation = noRotation});
    // The throw's speed is scaled by the step: a `force` of 100 and a deltaTime of 0.02 give 2.
    ball.get<Body>()->velocity = ThrowSpot->forward() * force * deltaTime();
    --balls;
    showStock();
    if (sfx) sfx->play();
}

void TestPlayer::showStock() const {
    if (BattleText) BattleText->text = fmt::format("{}", balls);
}

void TestPlayer::load() {
    Load->setActive(true);
}

void TestPlayer::onStart() {
    myRigidbody = object().get<WalkingBody>();
    // Shows the count before the first throw; later changes are shown by Throw.
    showStock();
    start(cleanUp());
    // The period equals three gaps of ten seconds. Creatures come at 0, 10 and 20 seconds, and the
    // next round opens at 30, so the pace stays even.
    callEvery("U", 0s, 30s);
}

void TestPlayer::onStep() {
    gait::followStick(*this, moveJoystickName, Speed);
    isGrounded = gait::feelsGround(*this);
}

void TestPlayer::U() {
    start(SpawnMonsters());
}

Routine TestPlayer::SpawnMonsters() {
    // All three creatures of a round appear at this one fixed place.
    const Scene::Placement den{.position = Vec3{20, 2, 635}, .rotation = noRotation};
    scene().spawn(Prefab{"OrangeMonster"}, den);
    co_await 10s;
    scene().spawn(Prefab{"BlueMonster"}, den);
    co_await 10s;
    scene().spawn(Prefab{"GreenMonster"}, den);
}

Routine TestPlayer::cleanUp() {
    co_await 10s;
    // Looks up each name once, after the wait, and passes over a name that is not found.
    for (const char* name : {"L", "L2"}) {
        if (const auto leftover = scene().findNamed(name)) leftover->destroy();
    }
}

}  // namespace tessaroon
