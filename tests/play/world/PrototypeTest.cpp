/*
 * Checks the prototype scene's jumping, throwing, creatures and camera, and then the test driver
 * itself: walk(), face() and place(). For the driver tests, put() adds marker objects to the
 * loaded scene, some of them given colliders. Between them they show walk() returning true on
 * arrival, returning false when something else moved him, and throwing when there is no way.
 */
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "render/Camera.h"
#include "scene/Registry.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

/// Sends whoever enters it ten blocks north.
class Warp : public Component {
    void onTriggerEnter(Object& other) override {
        // The shift is relative to where he stands: someone entering at z 4 ends up at z 14, two
        // units higher.
        other.transform().setPosition(other.transform().position() + Vec3{0, 2, 10});
    }
};

class PrototypeTest : public PlayTest {
protected:
    // The framework builds a new fixture for each test, so the scene is loaded afresh and changes
    // to it do not carry over.
    PrototypeTest() {
        game->load("Prototype");
        game->wait(0.5);
    }

    Object& put(const std::string& name, Vec3 position) {
        Object& object = scene().create(name);
        object.transform().setPosition(position);
        return object;
    }

    float levelDistanceTo(const std::string& path) {
        // Height is masked out, so a target 3 across, 4 along and 8 up is 5 away.
        return glm::length((positionOf(path) - playerPosition()) * Vec3{1, 0, 1});
    }
};

TEST_F(PrototypeTest, JumpsOnlyFromTheGroundAndThrowsThirtyBalls) {
    const float ground = playerPosition().y;
    press("Jump");
    game->wait(0.5);
    // Pressed in mid-air, this must do nothing. A second jump would still hold him up when the
    // landing is checked 0.6 seconds later.
    press("Jump");
    EXPECT_NEAR(playerPosition().y - ground, 1.27F, 0.05F);
    game->wait(0.6);
    EXPECT_NEAR(playerPosition().y, ground, 0.001F);

    // One throw more than there are balls, so the last must add nothing.
    for (int count = 0; count < 31; ++count) {
        press("Throw");
        game->wait(0.1);
    }
    const auto balls = scene().findAll<Body>();
    ASSERT_EQ(balls.size(), 30);
    EXPECT_GT(balls.front()->transform().position().z, playerPosition().z + 5);
}

TEST_F(PrototypeTest, CreaturesComeTenSecondsApartAndTheHintsGo) {
    EXPECT_TRUE(scene().findNamed("L") && scene().findNamed("L2"));
    for (const char* path : {"BlueMonster", "GreenMonster", "OrangeMonster[2]"}) {
        // The path must be missing before the ten seconds and present after them, which pins down
        // the order as well as the interval.
        EXPECT_FALSE(scene().atPath(path)) << path;
        game->wait(10);
        EXPECT_LT(glm::distance(positionOf(path), {20, 0, 635}), 1.5F);
    }
    EXPECT_FALSE(scene().findNamed("L") || scene().findNamed("L2"));
}

TEST_F(PrototypeTest, TheViewNeverTurnsOver) {
    const Transform& eye = Camera::main()->transform();
    const float yaw = eye.eulerAngles().y;
    game->look({0, -5000});
    EXPECT_NEAR(eye.eulerAngles().x, -45, 0.1F);
    // The first huge look stops at -45, the second at the limit of -80. An unchanged yaw shows
    // that the view did not tip over backwards.
    game->look({0, -5000});
    EXPECT_NEAR(eye.eulerAngles().x, -80, 0.1F);
    EXPECT_NEAR(eye.eulerAngles().y, yaw, 0.1F);
}

TEST_F(PrototypeTest, DriverCrossesTheBridgeFacesAndPlaces) {
    // The box is solid, so he stops against its side. That is why 1.2 is close enough here, while
    // the bare marker Beyond is reached within 0.4.
    put("FarBank", {72, 4, 635}).add<BoxCollider>().size = {1, 12, 1};
    put("Home", playerPosition());
    press("Run");
    EXPECT_TRUE(game->walk("FarBank"));
    EXPECT_LT(levelDistanceTo("FarBank"), 1.2F);

    game->face("FarBank");
    const Transform& eye = Camera::main()->transform();
    EXPECT_EQ(
        game->context().service<Physics>().raycast(eye.position(), eye.forward())->object->name,
        "FarBank");

    game->place("Home");
    EXPECT_LT(distanceTo("Home"), 0.01F);
    put("Pond", {62, 0, 649});
    EXPECT_THROW(game->walk("Pond"), DriveError);
}

TEST_F(PrototypeTest, DriverAvoidsOtherDoorsAndTellsWhenOneTookOver) {
    game->context().registry().add<Warp>("Warp");
    // The door stands halfway on the straight line to Beyond, so the walk has to lead around it.
    Object& door = put("Door", playerPosition() + Vec3{0, 0, 4});
    door.add<BoxCollider>().trigger = true;
    door.add<Warp>();
    put("Beyond", playerPosition() + Vec3{0, 0, 8});
    EXPECT_TRUE(game->walk("Beyond"));
    EXPECT_LT(levelDistanceTo("Beyond"), 0.4F);
    EXPECT_FALSE(game->walk("Door"));
}

}  // namespace
}  // namespace tessaroon
