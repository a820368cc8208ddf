/*
 * Plays the trailer and the intro to their ends, following them by the texts on the screen, and
 * checks what each leaves in the save.
 */
#include "battle/Barscript.h"
#include "support/PlayTest.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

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
    // The badge is shown in the film but must not be written to the player's save.
    EXPECT_FALSE(game->get("plain", "Badge1"));
}

TEST_F(Films, TheIntroGivesAStarterOnlyToAPlayerWhoHasNone) {
    constexpr Vec2 sky{640, 90};
    constexpr Vec2 jawubek{330, 350};
    constexpr Vec2 kibrevith{950, 350};

    // The order matters. The first pass finds no starter, so Kibrevith is saved and Completed
    // becomes 1. The second taps Jawubek, but Slot1 still holds Kibrevith and Completed stays 0.
    for (const Vec2 starter : {kibrevith, jawubek}) {
        game->load("Intro");
        game->key("Space");
        awaitText("Welcome to this world");
        EXPECT_EQ(game->context().clock.scale, 2);
        awaitText("Tap the monster");
        // A tap beside the monsters must not count as a choice.
        game->touch(sky);
        game->wait(2);
        EXPECT_TRUE(shows("Tap the monster"));

        game->touch(starter);
        awaitText("A magnificant world");
        EXPECT_EQ(game->object("Letterbox/Line").get<Text>()->alpha(), 1);
        awaitScene("Menu");
        EXPECT_EQ(game->context().clock.scale, 1);
        EXPECT_EQ(text("secure", "Slot1"), "Kibrevith");
        EXPECT_EQ(number("plain", "Completed"), starter == kibrevith ? 1 : 0);
        // Clears the mark of the first pass, so that the second can show that it is not set again.
        game->set("plain", "Completed", 0);
    }
    EXPECT_EQ(number("plain", "IO"), 1);
}

}  // namespace
}  // namespace tessaroon
