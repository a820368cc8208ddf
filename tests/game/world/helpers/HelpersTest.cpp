/*
 * Builds small scenes from YAML text, lets the clock run and reads the helpers' effect off the
 * components. Times and distances are chosen so that the expected state falls between two events.
 */
#include <set>

#include "input/Input.h"
#include "physics/CollisionWorld.h"
#include "physics/Physics.h"
#include "render/Light.h"
#include "render/Shape.h"
#include "support/WorldTest.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

// Late's own second of waiting starts when Timer turns it on at 1 s, so it is still clear at 1.5 s
// and half faded in at 2.5 s. Timer has to act on Late before it destroys itself at 2 s.
TEST_F(WorldTest, TimedHelpersActOnTime) {
    build(R"(
- {name: Late, active: false, WaitThenFade: {imgs: [.], secs: 1}, Image: {}}
- {name: Timer, WaitTurnOn: {secs: 1, GOs: [Late]}, DestroyLocal: {seconds: 2}}
- {name: Feed, Text: {}, FeedTextDestroy: {seconds: 2}}
- {name: Ice, Shape: {opacity: 0.2}, FadeIce: {fadeSpeed: 0.5}})");
    wait(1.5);
    EXPECT_EQ(at("Late").get<Image>()->alpha(), 0);
    EXPECT_NEAR(at("Feed").get<Text>()->alpha(), 0.5F, 0.05F);
    EXPECT_NEAR(at("Ice").get<Shape>()->tint.a, 0.25F, 0.05F);
    wait(1);
    EXPECT_NEAR(at("Late").get<Image>()->alpha(), 0.5F, 0.05F);
    EXPECT_FALSE(scene.atPath("Timer"));
}

// Four sprites share three spots. Those sent to a spot stand at 1, 2 and 3, and the one left over
// stays at 0; two on one spot would leave fewer than four places.
TEST_F(WorldTest, ScreenGivesEachSpotOneSpriteAtMost) {
    build(R"(
- {name: TV, TVScript: {spots: Spots, sprites: Sprites}}
- {name: Spots, children: [{name: S, each: 3, at: [$number, 0, 0]}]}
- {name: Sprites, children: [{name: S, each: 4}]})");
    context.service<Input>().feed(KeyEvent{"Space", true});
    frames(1);
    std::set<float> places;
    for (const Object* sprite : at("Sprites").children())
        places.insert(sprite->transform().position().x);
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3));
}

// Twin carries the tag Player but another name, which does not spare it.
TEST_F(WorldTest, DestroyerSparesOnlyTheNamePlayer) {
    build(R"(
- {name: Pit, BoxCollider: {size: [9, 1, 9]}, Destroyer: {}}
- {name: Player, at: [0, 2, 0], WalkingBody: {}}
- {name: Twin, tag: Player, at: [3, 2, 0], Body: {}, SphereCollider: {}})");
    wait(1);
    EXPECT_TRUE(scene.atPath("Player"));
    EXPECT_FALSE(scene.atPath("Twin"));
}

// At 20 units a second the ball is destroyed soon after touching the pit; its contact pair must go
// with it.
TEST_F(WorldTest, BallDestroyedAtSpeedLeavesNoContactBehind) {
    build(R"(
- {name: Pit, BoxCollider: {size: [9, 1, 9]}, Destroyer: {}}
- {name: Ball, at: [0, 4, 0], Body: {velocity: [0, -20, 0]}, SphereCollider: {radius: 0.2}})");
    wait(1);
    EXPECT_FALSE(scene.atPath("Ball"));
    EXPECT_TRUE(context.service<Physics>().world().touchingPairs().empty());
}

TEST_F(WorldTest, InsideOutShapeHoldsABlownUpBall) {
    build(R"(
- {name: Room, at: [0, 20, 0], Shape: {size: 4}, MeshCollider: {}, ReverseNormals: {}}
- {name: Ball, at: [0, 20, 0], Body: {gravity: false}, SphereCollider: {}, ExplodeForce: {power: 200}})");
    wait(2);
    // The ceiling is at 20 + 2 = 22, and a ball of radius 0.5 comes to rest with its centre at
    // 21.5.
    EXPECT_NEAR(positionOf("Ball").y, 21.5F, 0.2F);
}

TEST_F(WorldTest, ABallKeepsItsLookUntilItIsPutAway) {
    build("- {name: Ball, Light: {}, BallController: {l: .}}");
    for (const char* kind : {"Super Capsora", "Capsora"})
        at("Ball").send("ChangeBall", {Node::ofText(kind)});
    EXPECT_EQ(at("Ball").get<Light>()->color, colors::red);
    // Switching the object off is what takes the red away, so a reused ball does not keep its
    // former look.
    at("Ball").setActive(false);
    EXPECT_NE(at("Ball").get<Light>()->color, colors::red);
}

}  // namespace
}  // namespace tessaroon
