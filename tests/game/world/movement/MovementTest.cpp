/*
 * Drives player, wanderers, followers and a swimmer through simulated seconds and compares where
 * they end up. The player tests share one scene recipe and a held stick, and the measured travel
 * over one second is the speed. The wanderers move by chance, so their test checks bounds over two
 * minutes instead of exact places. Flags on animators and counts of played sounds show which state
 * a mover believes it is in.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "animation/Animator.h"
#include "audio/Audio.h"
#include "input/Input.h"
#include "support/WorldTest.h"
#include "world/movement/FirstPersonController.h"
#include "world/movement/RotateCamera.h"

namespace tessaroon {
namespace {

class MovementTest : public WorldTest {
protected:
    // The object's name is a parameter because the controller behaves differently by name:
    // "Player-" animates Mount instead of Body. The short wait lets the scene run before a test
    // touches it.
    FirstPersonController& buildPlayer(const std::string& mode,
                                       const std::string& name = "Player") {
        build("- {name: " + name + ", FirstPersonController: {ControlType: " + mode + R"(,
     walk: Step, Body: Body, BikeGO: Bike},
   at: [0, 1, 0], WalkingBody: {}, AudioSource: {}, RotateCamera: {OriginTransform: Pivot},
   children: [{name: Body, Animator: {}}, {name: Mount, Animator: {}}, {name: Bike}, {name: Pivot}]})");
        wait(0.1);
        return *at(name).get<FirstPersonController>();
    }

    /// How far a second at that position of the stick takes the player.
    Vec3 travel(Vec2 stick) {
        // The stick is still held when this returns, so whatever follows runs with it until
        // another position is set.
        const Vec3 before = positionOf("Player");
        context.service<Input>().holdStick(stick);
        wait(1);
        return positionOf("Player") - before;
    }

    bool flag(const std::string& path, const char* name) {
        return at(path).get<Animator>()->flag(name);
    }
};

MATCHER_P(IsAbout, expected, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, expected) < 0.05F;
}

// A deflection of 0.5 counts as 0.25, so a speed of 5 gives 1.25 along each axis. Clearing canWalk
// does not hold the player in this mode.
TEST_F(MovementTest, JoystickModeSquaresTheDeflectionAndTheLastToggleSetsTheSpeed) {
    FirstPersonController& player = buildPlayer("Joystick");
    player.canWalk = false;
    EXPECT_THAT(travel({0.5F, 0.5F}), IsAbout(Vec3{1.25F, 0, 1.25F}));
    player.Bike();
    EXPECT_THAT(travel({0, 1}), IsAbout(Vec3{0, 0, 15}));
    // Run changes the speed to 10 while the bike stays in view, so speed and looks are not tied
    // together. Leaving the bike then sets 5.5, not the 5 of the start.
    player.Run();
    EXPECT_THAT(travel({0, 1}), IsAbout(Vec3{0, 0, 10}));
    EXPECT_TRUE(at("Player/Bike").active() && !at("Player/Body").active());
    player.Bike();
    EXPECT_THAT(travel({0, 1}), IsAbout(Vec3{0, 0, 5.5F}));
    player.setEnabled(false);
    EXPECT_THAT(travel({0, 1}), IsAbout(Vec3{0}));
}

TEST_F(MovementTest, TouchAxesModeWalksStraightAheadAndAnimates) {
    FirstPersonController& player = buildPlayer("TouchAxes");
    wait(1);
    // Half a deflection already covers 5 units here, unlike the squared response of the other
    // mode.
    EXPECT_THAT(travel({0, 0.5F}), IsAbout(Vec3{0, 0, 5}));
    EXPECT_TRUE(flag("Player/Body", "walk"));
    // In this mode canWalk holds back both walking and jumping, although the stick is still held
    // from the travel above.
    player.canWalk = false;
    player.PlayerJump();
    wait(0.2);
    EXPECT_NEAR(positionOf("Player").y, 1, 0.01F);
    EXPECT_THAT(travel({0, 1}), IsAbout(Vec3{0}));
    EXPECT_TRUE(flag("Player/Body", "idle"));
}

TEST_F(MovementTest, TouchAxesModePacesFootsteps) {
    buildPlayer("TouchAxes");
    wait(1);
    travel({0, 0.5F});
    EXPECT_EQ(context.service<Audio>().timesPlayed("Step"), 2);
}

TEST_F(MovementTest, TheSeaRiderAnimatesItsMountInSilence) {
    buildPlayer("TouchAxes", "Player-");
    context.service<Input>().holdStick({1, 0});
    wait(2);
    EXPECT_TRUE(flag("Player-/Mount", "walk"));
    EXPECT_FALSE(flag("Player-/Body", "walk"));
    EXPECT_EQ(context.service<Audio>().timesPlayed("Step"), 0);
}

TEST_F(MovementTest, SensitivityOutlivesTheScene) {
    buildPlayer("Joystick").object().get<RotateCamera>()->SpeedChange(30);
    // Loading replaces the scene's objects, so the 30 must have been kept outside the component.
    scene.load("Test");
    frames(1);
    EXPECT_EQ(at("Player").get<RotateCamera>()->RotationSpeed, 30);
}

TEST_F(MovementTest, WanderersKeepToTheirModeAndRange) {
    build(R"(
- {name: Free, RoamingBody: {range: 4}, AIMovement: {speed: 2}}
- {name: Pinned, AIMovement: {speed: 2, Moveable: "No"}}
- {name: Bird, at: [0, 5, 0], RoamingBody: {}, AIMovement: {speed: 2, Moveable: YOnly}}
- {name: Legend, Animator: {}, ZirvanMovement: {speed: 1, Legend: Fuketh}})");
    // Places are compared once a second, so the straight distances summed here can only understate
    // the path. Between 19 and 40 changes in 120 seconds means phases of roughly 3 to 6 seconds.
    float walked = 0;
    int phases = 0;
    for (int second = 0; second < 120; ++second) {
        const Vec3 before = positionOf("Free");
        const bool wasWalking = flag("Pinned", "Walk");
        wait(1);
        walked += glm::distance(before, positionOf("Free"));
        phases += wasWalking != flag("Pinned", "Walk") ? 1 : 0;
        // The slack of 0.01 allows for rounding at the edge of the range of 4.
        ASSERT_LT(glm::length(positionOf("Free")), 4.01F);
        ASSERT_TRUE(flag("Legend", "Fly"));
    }
    EXPECT_GT(walked, 40);
    EXPECT_THAT(phases, testing::AllOf(testing::Ge(19), testing::Le(40)));
    EXPECT_EQ(positionOf("Pinned"), Vec3{0});
    // A pinned wanderer still turns; only its place is fixed.
    EXPECT_NE(at("Pinned").transform().rotation(), noRotation);
    EXPECT_EQ(positionOf("Bird").y, 5);
}

TEST_F(MovementTest, FollowerClimbsStepsOfGroundStopsAtOtherThingsAndKeepsItsDistance) {
    // Followers side by side, each with its goal 12 units away in another direction and a crate
    // square across the way.
    const std::array headings{Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0},
                              glm::normalize(Vec3{-1, 0, -1})};
    std::string scene;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        // Starts lie 40 apart and goals 12 away, so the followers stay out of each other's way.
        const Vec3 start{-60.F + 40.F * static_cast<float>(i), 0.5F, 0};
        const auto spot = [&](float along) {
            const Vec3 at = start + headings[i] * along;
            return fmt::format("[{}, {}, {}]", at.x, at.y, at.z);
        };
        // Doubled braces come out of fmt as single ones. The turn from atan2 sets the crate's face
        // square to the heading, so the stopping distance is the same in the four directions.
        scene += fmt::format(R"(
- {{name: Goal{0}, at: {1}}}
- {{name: Pet{0}, at: {2}, ZirvanMovement: {{speed: 3, follow: true, P: Goal{0}}}}}
- {{name: Crate{0}, at: {3}, turn: {4}, BoxCollider: {{}}}})",
                             i, spot(12), spot(0), spot(3),
                             glm::degrees(std::atan2(headings[i].x, headings[i].z)));
    }
    build(scene + R"(
- {name: Far, at: [0, 0.5, 42]}
- {name: Climber, at: [0, 0.5, 30], ZirvanMovement: {speed: 3, follow: true, P: Far}}
- {name: Wall, tag: Ground, at: [0, 1, 33], BoxCollider: {size: [1, 2, 1]}})");
    const auto expectPets = [&](float along, float height) {
        for (std::size_t i = 0; i < headings.size(); ++i) {
            const Vec3 start{-60.F + 40.F * static_cast<float>(i), height, 0};
            EXPECT_THAT(positionOf(fmt::format("Pet{}", i)), IsAbout(start + headings[i] * along))
                << i;
        }
    };
    wait(3);
    // Three seconds at speed 3 would reach 9; the untagged crate, centred at 3, stops them at
    // 1.52.
    expectPets(1.52F, 0.5F);
    // Retagging the crates while the scene runs is enough to turn them into steps.
    for (std::size_t i = 0; i < headings.size(); ++i) at(fmt::format("Crate{}", i)).tag = "Ground";
    wait(4);
    // The pets end one unit higher and 2.8 short of their goals, though four more seconds would
    // have carried them past. The wall is Ground as well, but two units high.
    expectPets(9.2F, 1.5F);
    EXPECT_THAT(positionOf("Climber"), IsAbout(Vec3{0, 0.5F, 31.52F})) << "a wall is no step";
}

TEST_F(MovementTest, SwimmerSteersForTwoSecondsOfEveryFive) {
    build("- {name: Fish, turn: -90, PitherkaMove: {speed: 1}}");
    const auto headingAfter = [&](double seconds) {
        wait(seconds);
        return at("Fish").transform().eulerAngles().y;
    };
    // Samples fall at 2.9, 5.1, 7.9 and 10.1 seconds, just before and after the steering from 3 to
    // 5 and from 8 to 10. The last heading fits a further turn of -88.4 from -168: -256.4 + 360 =
    // 103.6.
    EXPECT_NEAR(headingAfter(2.9), -90, 0.1F);
    EXPECT_NEAR(headingAfter(2.2), -168, 1);
    EXPECT_NEAR(headingAfter(2.8), -168, 1);
    EXPECT_NEAR(headingAfter(2.2), 103.6F, 1);
}

}  // namespace
}  // namespace tessaroon
