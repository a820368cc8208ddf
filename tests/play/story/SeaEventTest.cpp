/*
 * Plays the sea event from the pier to the battle, once with the raw stick and once with the
 * driver's own walking, and checks its words in several languages. The event takes control away
 * and gives it back, so the tests alternate between steering until stopped, answering, and waiting
 * for control.
 */
#include "render/Atmosphere.h"
#include "support/PlayTest.h"

namespace tessaroon {
namespace {

class SeaEvent : public PlayTest {
protected:
    // A name that finds nothing counts as inactive.
    bool active(const std::string& name) { return static_cast<bool>(scene().findNamed(name)); }

    void steer(Vec2 stick, double seconds) {
        game->stick(stick);
        game->wait(seconds);
        game->stick({0, 0});
    }

    void steerUntilStopped(Vec2 stick) {
        game->stick(stick);
        await("the player to be stopped", [&] { return !game->canMove(); });
        // Let go at once, or the player would run on as soon as control returns.
        game->stick({0, 0});
    }
};

TEST_F(SeaEvent, IsPlayedFromThePierToTheMenu) {
    game->load("VdrlDrag");
    EXPECT_EQ(number("plain", "Event"), 1);
    steerUntilStopped({0, 1});
    awaitText("An un-natural element");
    awaitText("solve this mystery");
    press("Decline");
    awaitText("when you are ready");
    awaitControl();

    // Without a yes the pier is a dead end, and the guide asks again on the way back.
    steer({0, 1}, 6);
    EXPECT_TRUE(game->canMove());
    EXPECT_FALSE(active("SeaArea"));
    steerUntilStopped({0, -1});
    press("Accept");
    EXPECT_TRUE(active("arr"));
    awaitControl();
    steerUntilStopped({0, 1});
    awaitControl();
    EXPECT_FALSE(active("FirstArea"));
    EXPECT_TRUE(active("Broro"));

    // The booms hold behind the start, and all along both sides.
    steer({-1, -1}, 5);
    // Five seconds of steering back and to the left must not get past either limit.
    EXPECT_GT(playerPosition().z, -10);
    EXPECT_GT(playerPosition().x, -10);
    steer({-1, 1}, 14);
    EXPECT_GT(playerPosition().x, -10);
    steerUntilStopped({1, 1});
    EXPECT_LT(playerPosition().x, 10);
    // The player has to stay at the height of the water, neither sinking nor rising.
    EXPECT_NEAR(playerPosition().y, 1, 0.5);
    EXPECT_GE(scene().find<Atmosphere>()->blend, 1);
    EXPECT_TRUE(active("Tornados"));
    EXPECT_TRUE(active("Julas"));

    awaitText("J U L A S");
    EXPECT_EQ(game->state().music, "SeaStorm");
    press("Run");
    awaitText("Ran...");
    awaitScene("One");
}

TEST_F(SeaEvent, TheDriverSteersOverTheWater) {
    game->load("VdrlDrag");
    // False is expected where the event stops the player on the way, as it does here, at the
    // boarding and at the battle.
    EXPECT_FALSE(game->walk("FirstArea/Meeting"));
    press("Accept");
    awaitControl();
    EXPECT_FALSE(game->walk("FirstArea/Boarding"));
    awaitControl();
    EXPECT_TRUE(game->walk("SeaArea/BlendSky"));
    EXPECT_FALSE(game->walk("SeaArea/Jlas"));
    awaitText("J U L A S");
}

TEST_F(SeaEvent, SpeaksTheDevicesLanguageOrElseEnglish) {
    // The first pair is spelled out because the list takes its type from it. Japanese stands for a
    // language that falls back to English.
    for (const auto& [language, words] :
         {std::pair{"ru", "Препятствуйте"}, {"zh", "当你准备好"}, {"ja", "Let me know"}}) {
        restartIn(language);
        game->load("VdrlDrag");
        // Sent straight to the event, which spares the walk to the guide.
        game->send("Event", "Cancel");
        EXPECT_TRUE(shows(words)) << language;
    }
}

}  // namespace
}  // namespace tessaroon
