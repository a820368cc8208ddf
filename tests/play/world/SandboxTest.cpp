/*
 * Plays the sandbox scene: throwing balls at creatures, using the pads and pausing, with a last
 * test for the people of another scene. A creature taken into a ball becomes inactive and active
 * again if it escapes, so there() tells the two apart and hit() builds on it.
 */
#include <algorithm>

#include "support/PlayTest.h"

namespace tessaroon {
namespace {

class SandboxTest : public PlayTest {
protected:
    SandboxTest() {
        game->load("Brikvale");
        game->wait(1);
    }

    std::size_t balls() { return game->find("Capsora").size(); }
    bool there(const std::string& path) { return game->object(path).active(); }

    /// Throws with the aiming mark on the creature; true if the ball took it in.
    bool hit(const std::string& path) {
        game->face(path);
        press("Throw");
        game->wait(1);
        return !there(path);
    }
};

TEST_F(SandboxTest, BallsHitWhatIsAimedAtAndKeepItOrLetItGo) {
    EXPECT_EQ(game->state().music, "Sandbox");
    const std::string prey = "Wild/South/Herd/Jafark";
    // A prey that stands still can be aimed at again and must reappear on the very spot where it
    // vanished.
    game->put(prey, "ZirvanMovement.speed", Node::ofNumber(0));
    int escapes = 0;
    // One second inside hit() and 1.9 more must find the prey still held. After another 0.8 it has
    // either broken free or stays caught, which ends the loop without counting as an escape.
    for (; escapes < 30; ++escapes) {
        const Vec3 spot = positionOf(prey);
        ASSERT_TRUE(hit(prey));
        game->wait(1.9);
        ASSERT_FALSE(there(prey));
        game->wait(0.8);
        if (!there(prey)) break;
        EXPECT_TRUE(shows("Jafark broke free!"));
        EXPECT_LT(glm::distance(positionOf(prey), spot), 0.01F);
        EXPECT_EQ(balls(), 0);
    }
    // Guards the test itself: had the first ball held, the checks for an escape would not have
    // run.
    EXPECT_GT(escapes, 0) << "this seed no longer shows an escape";
    EXPECT_TRUE(shows("You caught Jafark!") && shows("1 / 14"));
    EXPECT_EQ(balls(), 1);
    game->wait(10);
    EXPECT_FALSE(there(prey));
    EXPECT_EQ(balls(), 0);
}

TEST_F(SandboxTest, ThrownBallsGoAwaySoThatTheyNeverPileUp) {
    // A minute of throwing, now and then in another direction.
    constexpr int throws = 150;
    std::size_t most = 0;
    for (int turn = 0; turn < throws; ++turn) {
        // Turns by 60 on throws 0, 20, 40 and so on. At 0.4 seconds each, 150 throws make up the
        // minute.
        game->look({turn % 20 == 0 ? 60 : 0, 0});
        press("Throw");
        game->wait(0.4);
        most = std::max(most, balls());
    }
    EXPECT_GT(most, 3);
    // Fewer than 50 balls at once shows that they vanish while throwing goes on. The lower bound
    // before it shows that several really were in the scene.
    EXPECT_LT(most, throws / 3);
    game->wait(30);
    EXPECT_EQ(balls(), 0);
}

TEST_F(SandboxTest, OnlyTheGreatBallIsThrownAndTheCompanionIsSpared) {
    game->send("Player", "ChangeBall", {Node::ofNumber(1)});
    press("Throw");
    EXPECT_EQ(balls(), 0);
    press("VoxelUI.ChangeBall(2)");
    EXPECT_FALSE(hit("Companion"));
    // One ball in the scene proves that the throw took place, so the companion was spared and not
    // merely missed.
    EXPECT_EQ(balls(), 1);
}

TEST_F(SandboxTest, TheLegendsKeepToTheLakeAndAreWithinReach) {
    game->walk("PierEnd");
    game->wait(2);
    EXPECT_LT(distanceTo("Companion"), 6);
    for (const char* legend : {"Wild/Pitherka", "Wild/Fuketh"}) {
        const Vec3 first = positionOf(legend);
        // The condition acts as well as asks: once the legend is within 14, each check throws
        // another ball until one takes it in.
        await(
            legend, [&] { return distanceTo(legend) < 14 && hit(legend); }, 120);
        game->wait(60);
        // The height must match exactly, whereas sideways it may stray by up to 20.
        EXPECT_EQ(positionOf(legend).y, first.y);
        EXPECT_LT(glm::distance(positionOf(legend), first), 20);
    }
}

TEST_F(SandboxTest, PadsLeadToTheSkyIsleAndBack) {
    // The result of walk() is not checked, since the pad carries him off. His height tells where
    // he came out.
    game->walk("WayUp");
    EXPECT_GT(positionOf("Player").y, 15);
    game->walk("SkyIsle/WayDown");
    game->wait(1);
    EXPECT_LT(positionOf("Player").y, 6);
}

TEST_F(SandboxTest, PauseHoldsTheGameAndLeadsToTheMenu) {
    press("Pause");
    const Vec3 spot = positionOf("Wild/Pitherka");
    game->wait(2);
    EXPECT_EQ(positionOf("Wild/Pitherka"), spot);
    press("Main menu");
    awaitScene("One");
    // Leaving by the menu must also release the pause's hold on the clock.
    EXPECT_EQ(game->context().clock.holds, 0);
}

using RealWorldTest = PlayTest;

TEST_F(RealWorldTest, EveryoneTalksAndThePlayerCanQuit) {
    game->load("RealWorld");
    const auto people = game->find("TriggerTalk");
    // Without this, a scene with nobody in it would pass, as the loop would check nothing.
    ASSERT_FALSE(people.empty());
    for (const FoundObject& person : people) {
        EXPECT_TRUE(game->walk(person.path));
        EXPECT_TRUE(shows(person.path + " : ")) << person.path;
    }
    press("Pause");
    press("Quit");
    EXPECT_TRUE(game->context().quitRequested);
}

}  // namespace
}  // namespace tessaroon
