/*
 * Plays the sea event, the trailer and the intro with stick, buttons and touches, and checks the
 * texts, scenes and stored values on the way. The sea event goes from area to area, and its
 * meetings take control from the player, so a test steers until it is stopped, answers, and waits
 * for control before it steers on. The film tests mostly wait for lines to appear in their order.
 */
#include <gmock/gmock.h>

#include "battle/Barscript.h"
#include "render/Atmosphere.h"
#include "scene/Scene.h"
#include "support/PlayTest.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

class SeaEvent : public PlayTest {
protected:
    Vec3 player() { return *game->state().player; }
    // A name that findNamed() does not find counts as inactive, whether the object is switched off
    // or gone.
    bool active(const std::string& name) {
        return static_cast<bool>(game->context().scene().findNamed(name));
    }

    void steer(Vec2 stick, double seconds) {
        game->stick(stick);
        game->wait(seconds);
        game->stick({0, 0});
    }

    // A player who cannot move yet would end the wait at once, so control must be back before the
    // call.
    void steerUntilStopped(Vec2 stick) {
        game->stick(stick);
        await("the player to be stopped", [&] { return !game->canMove(); });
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
    EXPECT_GT(player().z, -10);
    EXPECT_GT(player().x, -10);
    steer({-1, 1}, 14);
    EXPECT_GT(player().x, -10);
    steerUntilStopped({1, 1});
    EXPECT_LT(player().x, 10);
    EXPECT_NEAR(player().y, 1, 0.5);
    EXPECT_GE(game->context().scene().find<Atmosphere>()->blend, 1);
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
    // False is the right answer where an event stops the player: at the meeting, the boarding and
    // Jlas. BlendSky lets the player pass.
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
    // Japanese stands for a language without words of its own here, which falls back to English.
    for (const auto& [language, words] :
         {std::pair{"ru", "Препятствуйте"}, {"zh", "当你准备好"}, {"ja", "Let me know"}}) {
        options.game.language = language;
        restart();
        game->load("VdrlDrag");
        game->send("Event", "Cancel");
        EXPECT_TRUE(shows(words)) << language;
    }
}

using Films = PlayTest;

TEST_F(Films, TheTrailerRunsToItsEndScreen) {
    game->load("Showcase");
    awaitText("Battle other vandra monsters!");
    const Handle<Barscript> bar = game->object("Display/EnemyBar/Health").get<Barscript>();
    EXPECT_EQ(bar->fillAmount, 1);
    game->wait(2);
    EXPECT_EQ(bar->fillAmount, 0.5F);
    awaitText("Chat with other vandra monsters!");
    awaitText("You earned the Rock Badge!");
    awaitText("Your adventure begins today");
    EXPECT_EQ(game->object("Display/Badges/Rock").get<Image>()->sprite.name, "badgeRock");
    // The badge belongs to the film alone: none is stored for the player.
    EXPECT_FALSE(game->get("plain", "Badge1"));
}

TEST_F(Films, TheIntroGivesAStarterOnlyToAPlayerWhoHasNone) {
    constexpr Vec2 sky{640, 90};
    constexpr Vec2 jawubek{330, 350};
    constexpr Vec2 kibrevith{950, 350};

    // The first pass finds no starter and stores Kibrevith. The second touches the other monster,
    // but Slot1 is filled by then, so it stays Kibrevith and Completed stays 0.
    for (const Vec2 starter : {kibrevith, jawubek}) {
        game->load("Intro");
        game->key("Space");
        awaitText("Welcome to this world");
        EXPECT_EQ(game->context().clock.scale, 2);
        awaitText("Tap the monster");
        game->touch(sky);
        // A touch beside both monsters chooses nothing, so the question is still there after 2
        // seconds.
        game->wait(2);
        EXPECT_TRUE(shows("Tap the monster"));

        game->touch(starter);
        awaitText("A magnificant world");
        EXPECT_EQ(game->object("Letterbox/Line").get<Text>()->alpha(), 1);
        awaitScene("Menu");
        EXPECT_EQ(game->context().clock.scale, 1);
        EXPECT_EQ(text("secure", "Slot1"), "Kibrevith");
        EXPECT_EQ(number("plain", "Completed"), starter == kibrevith ? 1 : 0);
        // Cleared so that the next pass shows whether the intro sets it again.
        game->set("plain", "Completed", 0);
    }
    EXPECT_EQ(number("plain", "IO"), 1);
}

}  // namespace
}  // namespace tessaroon
