/*
 * Plays small scenes in the engine and checks where bodies, rays and routes end up. Every test
 * first calls build, which lays out the floor and the lake, adds the test's own blocks and
 * objects, and runs one step. Walkers are then pushed a fixed distance per step, so an expected
 * spot is mostly the number of steps times the stride, cut short by what stands in the way.
 * Contacts arrive as log lines that Witness writes and heard collects, so their order and number
 * are checked too.
 */
#include "physics/Physics.h"

#include "navigation/Navigation.h"
#include "navigation/PathAgent.h"
#include "physics/BlockCollider.h"
#include "physics/Body.h"
#include "physics/MeshCollider.h"
#include "physics/RoamingBody.h"
#include "physics/WalkingBody.h"
#include "support/EngineTest.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;

// A distance per physics step, not per second. It is the longest stride walked here, six times the
// thickness of the thin wall that has to stop it.
constexpr float bikeSpeed = 0.3F;

/// Logs the contacts of its object.
class Witness : public Component {
    // The object that was told comes first in the line, so a contact gives two lines when both
    // sides have a Witness.
    void tell(const char* what, const Object& other) const {
        log().info(object().name + what + other.name);
    }
    void onTriggerEnter(Object& other) override { tell(" enter ", other); }
    void onTriggerExit(Object& other) override { tell(" exit ", other); }
    void onCollision(Object& other) override { tell(" hit ", other); }
};

class PhysicsTest : public EngineTest {
protected:
    // The scenes name this component in their YAML, so it has to be registered before a test loads
    // one.
    PhysicsTest() { context.registry().add<Witness>("Witness"); }

    /// A player at the origin, on a wide floor with these blocks and objects on it.
    void build(std::vector<Bounds> blocks, const std::string& objects = "") {
        // The extra objects are pasted onto the end of this YAML list, so each must start with a
        // dash in the first column.
        load(R"(
- {name: Land, BlockCollider: {}}
- {name: Lake, BlockCollider: {water: true}}
- {name: Player, at: [0, 1, 0], WalkingBody: {eye: Eye}, children: [{name: Eye}]}
)" + objects);
        // The top of the floor is at 0. It ends at z = 10, where the lake begins with its surface
        // 0.2 lower.
        blocks.push_back({{-40, -2, -40}, {40, 0, 10}});
        at("Land").get<BlockCollider>()->setBoxes(blocks);
        at("Lake").get<BlockCollider>()->setBoxes({{{-40, -2, 10}, {40, -0.2F, 20}}});
        steps(1);
    }

    void steps(int count) {
        while (count-- > 0) engine.advance(Clock::stepLength);
    }

    // The move is renewed before each step, so 60 steps of 0.1 cover 6 units where nothing is in
    // the way.
    void walk(Vec3 step, int count) {
        while (count-- > 0) {
            player().move(step);
            steps(1);
        }
    }

    WalkingBody& player() { return *at("Player").get<WalkingBody>(); }
    Vec3 positionOf(const std::string& path) { return at(path).transform().position(); }
    // Returns only what was logged since the last call, so a test can check one change after
    // another.
    std::vector<std::string> heard() { return context.log.takeLines(); }

    // On flat ground the feet are one unit below the player's transform: placed at y = 1, the
    // player stands at 0.
    void expectFeetAt(Vec3 spot, float within = 0.02F) {
        const Vec3 feet = player().feet();
        EXPECT_LT(glm::distance(feet, spot), within) << feet.x << ' ' << feet.y << ' ' << feet.z;
    }

    // value() throws without a route, so even a goal that can't be reached must give one that
    // leads part of the way.
    Route routeTo(Vec3 goal) {
        return context.service<Navigation>()
            .findRoute(player().feet(), goal, NavMesh::Triggers::Avoid)
            .value();
    }
};

TEST_F(PhysicsTest, WalkerSlidesAlongThinWallsIntoTheirCorner) {
    build({{{3, 0, -9}, {3.05F, 3, 9}}}, "- {name: Fence, at: [0, 0, 6], MeshCollider: {}}");
    at("Fence").get<MeshCollider>()->setTriangles({{{{-20, 0, 0}, {0, 20, 0}, {20, 0, 0}}}});
    // The diagonal asks for about 12.7 units along each axis, far past both barriers. The feet
    // stop 0.3 short of each: 3 - 0.3 = 2.7 at the wall and 6 - 0.3 = 5.7 at the fence, a single
    // triangle without thickness.
    walk(glm::normalize(Vec3{1, 0, 1}) * bikeSpeed, 60);
    expectFeetAt({2.7F, 0, 5.7F});
}

TEST_F(PhysicsTest, WalkerTakesHalfStepsWithASmoothEyeButNotAWholeBlock) {
    // Two rises of 0.5 can be climbed, but the third block rises by 1 and stops the player at 5 -
    // 0.3 = 4.7. The way back leads down the same steps, and the player must stay grounded there
    // as well.
    build({{{1, 0, -2}, {9, 0.5F, 2}}, {{2, 0, -2}, {9, 1, 2}}, {{5, 0, -2}, {9, 2, 2}}});
    float eyeHeight = positionOf("Player/Eye").y;
    for (int step = 0; step < 160; ++step) {
        walk({step < 80 ? 0.1F : -0.1F, 0, 0}, 1);
        if (step == 79) expectFeetAt({4.7F, 1, 0});
        ASSERT_TRUE(player().grounded());
        // The exchange hands back the last height while storing the new one. The feet change by
        // 0.5 at an edge, yet the eye may move only 0.15 per step.
        const float before = std::exchange(eyeHeight, positionOf("Player/Eye").y);
        ASSERT_NEAR(eyeHeight, before, 0.15F);
    }
    EXPECT_NEAR(eyeHeight, 1, 0.01F);
}

TEST_F(PhysicsTest, WalkerClimbsARampButNotACliff) {
    build({}, R"(
- {name: Ramp, at: [2, 0, 0], turn: [0, 0, 30], BoxCollider: {size: [20, 0.01, 4]}}
- {name: Cliff, at: [-2, 0, 0], turn: [0, 0, -65], BoxCollider: {size: [20, 0.01, 4]}})");
    walk({0.1F, 0, 0}, 60);
    // A slope takes nothing off the horizontal stride: 60 times 0.1 is x = 6. The ramp crosses the
    // floor at x = 2, so its height there is 4 * tan 30°, about 2.31.
    expectFeetAt({6, 2.35F, 0}, 0.1F);
    walk({-bikeSpeed, 0, 0}, 60);
    expectFeetAt({-1.9F, 0, 0}, 0.3F);
}

TEST_F(PhysicsTest, JumpReachesALedgeAndStopsAtACeiling) {
    build({{{1, 0, -2}, {9, 1, 2}}, {{3, 3, -2}, {9, 4, 2}}});
    player().velocity = {0, 5, 0};
    walk({0.1F, 0, 0}, 50);
    expectFeetAt({4.5F, 1, 0}, 0.5F);
    player().velocity = {0, 5, 0};
    for (int step = 0; step < 50; ++step) {
        steps(1);
        // The ceiling's underside is at 3, so this leaves about 1.79 for the body.
        ASSERT_LE(player().feet().y, 1.21F);
    }
    EXPECT_TRUE(player().grounded());
}

TEST_F(PhysicsTest, WalkerFollowsTheShoreToABridge) {
    build({{{5, -0.2F, 10}, {8, 0, 30}}});
    walk({0, 0, bikeSpeed}, 50);
    expectFeetAt({0, 0, 10}, 0.2F);
    // The sideways part of the stride must survive at the shore. It brings x to 5, where the
    // bridge begins, after about 50 steps; the last 10 then gain about 2 in z and the next walk 4,
    // ending near 16.
    walk({0.1F, 0, 0.2F}, 60);
    walk({0, 0, 0.2F}, 20);
    EXPECT_GT(player().feet().z, 15);
}

TEST_F(PhysicsTest, PlacedWalkerEndsUpStanding) {
    build({{{10, 0, -9}, {30, 6, 9}}},
          "- {name: Post, at: [-9, 1, 0], BoxCollider: {size: [1, 2, 1]}}");
    // Pairs of the transform's position and the feet expected after it: sunk into the floor,
    // slightly above it, below it, high in the air, inside a large block and inside a post. The
    // block is left by its top, the post by its side.
    const std::vector<std::pair<Vec3, Vec3>> cases{
        {{1, 0, 0}, {1, 0, 0}},  {{2, 1.4F, 0}, {2, 0, 0}}, {{3, -5, 0}, {3, 0, 0}},
        {{4, 30, 0}, {4, 0, 0}}, {{20, 1, 0}, {20, 6, 0}},  {{-9, 1, 0}, {-9, 0, -1}}};
    for (const auto& [placed, stands] : cases) {
        player().transform().setPosition(placed);
        // Only the drop from 30 needs time to fall; the others must be settled after a single
        // step.
        steps(placed.y > 2 ? 150 : 1);
        expectFeetAt(stands);
    }
}

TEST_F(PhysicsTest, BoxesOfOneObjectAreOneTrigger) {
    build({}, R"(
- name: Grass
  Witness: {}
  children: [{name: Patch, each: [2, 3, 4], at: [$item, 1, 0], BoxCollider: {trigger: true}}])");
    // The walk of 9 units passes through all three patches, yet their parent hears of one visit.
    walk({bikeSpeed, 0, 0}, 30);
    EXPECT_THAT(heard(), ElementsAre("Grass enter Player", "Grass exit Player"));
}

TEST_F(PhysicsTest, AShuffleAtATriggersEdgeIsOneVisit) {
    build({}, "- {name: Zone, at: [3, 1, 0], Witness: {}, BoxCollider: {size: 2, trigger: true}}");
    // The zone begins at x = 2 and the player reaches 0.3 ahead, so 1.8 overlaps. At 1.5 the gap
    // is just 0.2 and the visit goes on; at 1.0 it is 0.7 and the visit ends.
    for (const float x : {1.6F, 1.8F, 1.5F, 1.8F, 1.0F}) {
        player().transform().setPosition({x, 1, 0});
        steps(2);
    }
    EXPECT_THAT(heard(), ElementsAre("Zone enter Player", "Zone exit Player"));
}

TEST_F(PhysicsTest, TogglingMovingAndTeleportingLeaveNoStaleOverlap) {
    build({}, "- {name: Zone, active: false, Witness: {}, BoxCollider: {size: 4, trigger: true}}");
    player().object().add<Witness>();
    const auto after = [&](const auto& change) {
        change(at("Zone"));
        steps(2);
        std::vector<std::string> lines = heard();
        // The player now has a Witness as well and reports the ground it stands on, which is not
        // under test.
        std::erase(lines, "Player hit Land");
        return lines;
    };
    const auto entered = ElementsAre("Zone enter Player", "Player enter Zone");
    EXPECT_THAT(after([](Object& zone) { zone.setActive(true); }), entered);
    // An inactive object is told nothing, so only the player hears of the end.
    EXPECT_THAT(after([](Object& zone) { zone.setActive(false); }),
                ElementsAre("Player exit Zone"));
    EXPECT_THAT(after([](Object& zone) { zone.setActive(true); }), entered);
    EXPECT_THAT(after([&](Object&) {
                    player().transform().setPosition({9, 1, 0});
                }),
                ElementsAre("Zone exit Player", "Player exit Zone"));
    EXPECT_THAT(after([](Object& zone) { zone.transform().setPosition({9, 0, 0}); }), entered);
}

TEST_F(PhysicsTest, RaysSkipWhatTheyStartInAndSeeTriggersOnRequest) {
    build({}, R"(
- {name: Zone, at: [2, 1, 0], BoxCollider: {trigger: true}}
- {name: Ball, at: [5, 1, 0], scale: 2, SphereCollider: {}})");
    Physics& physics = context.service<Physics>();
    const Vec3 origin = positionOf("Player");
    EXPECT_EQ(physics.raycast(origin, -axes::up, 1.1F)->object->name, "Land");
    // The ball's surface is at 5 - 1 = 4, as the scale of 2 makes its radius 1. The ray passes
    // through the trigger at x = 2, which the default layers leave out.
    EXPECT_NEAR(physics.raycast(origin, axes::right)->distance, 4, 0.02F);
    EXPECT_FALSE(physics.raycast(origin, axes::right, 3.9F));
    EXPECT_EQ(physics.raycast(origin, axes::right, 9, solidLayers | Layer::Trigger)->object->name,
              "Zone");
    // The direction need not have length 1. This flat ray drops 1 over 30 units in x, so it meets
    // the floor at x = -30.
    EXPECT_NEAR(physics.raycast(origin, {-30, -1, -30})->point.x, -30, 0.01F);
}

TEST_F(PhysicsTest, FastBallHitsAThinWallAndComesToRest) {
    build({}, R"(
- {name: Wall, at: [6, 2, 0], Witness: {}, BoxCollider: {size: [0.1, 4, 4]}}
- {name: Ball, at: [2, 1, 0], Body: {bounce: 0.2}, SphereCollider: {radius: 0.2}})");
    at("Ball").get<Body>()->addForce({1500, 0, 0});
    steps(500);
    // Only the wall has a Witness, so the ball's contacts with the floor are not in the log.
    EXPECT_THAT(heard(), ElementsAre("Wall hit Ball"));
    EXPECT_LT(positionOf("Ball").x, 6);
    EXPECT_NEAR(positionOf("Ball").y, 0.2F, 0.03F);
}

TEST_F(PhysicsTest, RoamerStopsAtWallsWaterAndItsRange) {
    build({{{8, 0, -9}, {9, 2, 9}}, {{-9, 0, -30}, {9, 0.5F, -3}}},
          "- {name: Pet, RoamingBody: {range: 12}, at: [5, 2, 0]}");
    RoamingBody& pet = *at("Pet").get<RoamingBody>();
    steps(30);
    // Each heading asks for 30 units. Forward ends 0.5 before the water at z = 10; backward climbs
    // the low block and ends 12 from the start, at the range. The third case shows that a pet
    // stopped by its range can turn back.
    const std::vector<std::pair<Vec3, Vec3>> cases{{axes::forward, {5, 0, 9.5F}},
                                                   {-axes::forward, {5, 0.5F, -12}},
                                                   {axes::forward, {5, 0, 9.5F}}};
    for (const auto& [heading, end] : cases) {
        for (int step = 0; step < 300; ++step) {
            pet.move(heading * 0.1F);
            steps(1);
        }
        EXPECT_TRUE(pet.blocked());
        EXPECT_LT(glm::distance(positionOf("Pet"), end), 0.15F);
    }
    // This spot is well within the range and far from the water, so only the wall at x = 8 can
    // block the move.
    pet.transform().setPosition({7.45F, 0, 0});
    pet.move({0.1F, 0, 0});
    steps(1);
    EXPECT_TRUE(pet.blocked());
}

TEST_F(PhysicsTest, RouteFindsAFarBridgeAndOpensWhenItsBlockerGoes) {
    build({{{35, -0.2F, 10}, {36, 0, 20}}, {{-40, -2, 20}, {40, 0.5F, 40}}},
          "- {name: Blocker, at: [35.5, 1, 15], BoxCollider: {size: [2, 3, 1]}}");
    const Vec3 goal{0, 0.5F, 30};
    // With the bridge blocked, the route ends on the near shore, at the point closest to the goal.
    EXPECT_LT(glm::distance(routeTo(goal).corners.back(), {0, 0, 10}), 1);
    at("Blocker").destroy();
    steps(1);
    EXPECT_LT(glm::distance(routeTo(goal).corners.back(), goal), 0.2F);
    // About 36.9 to the bridge at x = 35.5, 10 across it and 36.9 back to the goal make 83.8.
    EXPECT_NEAR(routeTo(goal).lengthFrom(Vec3{0}), 84, 4);
}

TEST_F(PhysicsTest, AgentWalksAroundAWallAndStopsShort) {
    build({{{-3, 0, -6}, {3, 3, -5}}},
          "- {name: Pet, at: [0, 0, -12], PathAgent: {stoppingDistance: 2}}");
    PathAgent& agent = *at("Pet").get<PathAgent>();
    agent.destination = positionOf("Player");
    steps(1);
    // The straight line is 12 long, so more than 13 means that the route goes around the wall.
    EXPECT_GT(agent.remainingDistance(), 13);
    steps(300);
    EXPECT_NEAR(agent.remainingDistance(), 2, 0.1F);
    EXPECT_NEAR(glm::length(positionOf("Pet")), 2, 0.1F);
}

}  // namespace
}  // namespace tessaroon
