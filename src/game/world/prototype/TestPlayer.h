#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"
#include "world/movement/Gait.h"

namespace tessaroon {

class AudioSource;
class Text;
class WalkingBody;

/// The player of the test scene. It walks, runs, jumps, throws balls and keeps creatures coming.
class TestPlayer : public Component {
public:
    std::string moveJoystickName = "Movement";
    float Speed = gait::initialSpeed;  ///< Blocks per physics step.
    Prefab Ball;
    Handle<Transform> ThrowSpot;
    float force = 100;
    float balls = 30;  ///< Left to throw.
    Handle<Object> Load;
    Handle<Text> BattleText;  ///< Shows how many balls are left.
    Handle<AudioSource> sfx;  ///< Plays at each throw.

    static void describe(Schema<TestPlayer>& schema);

    void Run();
    void PlayerJump();
    void Throw();
    void load();

    // The test scene has no shop, so these do nothing.
    void Buy(int /*item*/) {}
    void Restore() {}
    void GH() {}

private:
    void onStart() override;
    void onStep() override;

    /// Begins a round of creatures.
    void U();
    Routine SpawnMonsters();
    Routine cleanUp();
    void showStock() const;

    Handle<WalkingBody> myRigidbody;
    bool isGrounded = false;
    bool running = false;
};

}  // namespace tessaroon
