/*
 * Plays the tutorial from the choice of a starter through the class to the battle with the rival,
 * both as a player who follows the lessons and as one who wanders, loses or gives up. The fixture
 * adds access to the battle's health and a way to lose for certain, and the tests then check the
 * screen, the saved party and the wallet.
 */
#include "battle/MoveList_Story.h"
#include "core/IAP.h"
#include "creatures/Party.h"
#include "creatures/SpeciesRecord.h"
#include "support/NewPlayerTest.h"

namespace tessaroon {
namespace {

class Classroom : public NewPlayerTest {
protected:
    // Looked up at each call, so it is not left pointing into a scene that has been reloaded.
    MoveList_Story& moves() { return the<MoveList_Story>(); }
    float health() { return moves().Stat_.health.CurrentVal(); }
    float fullHealth() { return moves().Stat_.health.MaxVal(); }

    void loseToAStrongerRival() {
        game->load("Tutorial");
        chooseStarter("Krufak");
        sitThroughClass();
        // Raised before the rival is met, so that the battle starts against the stronger enemy.
        moves().EnemyLevel = 30;
        meetRival();
        // A failed ASSERT leaves just this helper, and the test that called it goes on.
        ASSERT_FALSE(fightRival());
    }
};

class WithEachStarter : public Classroom, public testing::WithParamInterface<std::string> {};

TEST_P(WithEachStarter, ANewPlayerGetsFromTheBootToTheMenu) {
    playBootAndTutorial(GetParam());
    EXPECT_EQ(text("secure", "Slot1"), GetParam());
    EXPECT_EQ(number("plain", "Completed"), 1);
    EXPECT_GT(SpeciesRecord(GetParam()).health(), 0);
    EXPECT_FALSE(button("AdvertScreen.Close()"));
}

// The starter's name becomes the end of the test's name, so each value must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tutorial, WithEachStarter,
                         testing::Values("Jawubek", "Krufak", "Kibrevith"),
                         [](const auto& each) { return each.param; });

TEST_F(Classroom, EveryLineIsShownAndTheRivalFetchesTheStrongerStarter) {
    saveParty({"Zeve", "Poma", "Jawubek", "Ruza"});
    // The braces must appear as typed and not be taken for a placeholder in the professor's line.
    game->set("plain", "Name", "{Ada}");
    game->load("Tutorial");
    awaitText("two more students");
    awaitText("Professor : Hey {Ada}! It's your turn");
    chooseStarter("Jawubek");
    // The choice takes the first slot from Zeve, the older Jawubek in the third slot goes, and
    // Ruza moves up, so four members become three.
    EXPECT_EQ(savedParty(), (Party{"Jawubek", "Poma", "Ruza"}));
    EXPECT_FALSE(scene().findNamed("JawubekB"));

    game->walk(pathOf("OBJ2"));
    awaitText("And lastly");
    awaitText("Brenlow : Alright");
    const Transform& rival = scene().findNamed("Brenlow")->transform();
    const Vec3 seat = rival.position();
    // Copied now, because the ball is gone by the time the rival's distance to it is measured.
    const Vec3 ball = scene().findNamed("KrufakB")->transform().position();
    await("the rival's pick", [&] { return !scene().findNamed("KrufakB"); });
    EXPECT_LT(glm::distance(rival.position(), ball), 2);
    EXPECT_TRUE(scene().findNamed("KibrevithB"));
    awaitText("finished here");
    // Exact equality is meant: the rival has to return to the very spot.
    EXPECT_EQ(rival.position(), seat);
    for (const char* line : {"Now that everyone", "Yeah!", "dimissed", "Leave"}) awaitText(line);

    meetRival();
    EXPECT_EQ(moves().CurrentEnemyZirvan, "Krufak");
    while (!fightRival()) revive();
    // Read after the victory, to show further down that the reward screens announce the gold
    // without adding it again.
    const int gold = IAP::Currency("gold");
    for (const char* reward : {"New vandrel!", "+20 Gold", "+1 Gem", "Adventure unlocked!"}) {
        EXPECT_TRUE(shows(reward)) << reward;
        // Each touch brings up the next reward, so their order is checked as well.
        game->touch({30, 700});
    }
    awaitText("you won this time");
    game->key("Space");
    EXPECT_EQ(game->context().clock.scale, 2);
    awaitScene("One");
    EXPECT_EQ(game->context().clock.scale, 1);
    EXPECT_EQ(IAP::Currency("gold"), gold);
}

TEST_F(Classroom, WanderingNeitherSkipsAStepNorStrandsThePlayer) {
    game->load("Tutorial");
    awaitControl();
    game->stick({0, 1});
    game->wait(3);
    game->stick({0, 0});
    EXPECT_GT(game->state().player->x, 0) << "held back until the hints are over";
    game->walk(pathOf("OBJ2"));
    awaitText("look around");
    game->wait(7);
    // The driver throws when it cannot get there, which here proves that the gate is still closed
    // before a starter is chosen.
    EXPECT_THROW(game->walk(pathOf("Gate")), DriveError) << "the door is shut";

    game->walk(pathOf("ClassFront"));
    game->face(pathOf("Blackboard"));
    awaitText("Look at the capsoras");
    // The board gives a hint but offers no choice; that takes facing a monster.
    EXPECT_FALSE(button("Choose"));
    game->face(pathOf("Krufak"));
    awaitText("Water");
    EXPECT_FALSE(shows("Look at the capsoras"));
    game->face(pathOf("Kibrevith"));
    press("Choose");
    awaitControl();
    game->walk(pathOf("Varrow"));
    game->walk(pathOf("Arr"));
    awaitText("Leave the classroom");

    const int gold = IAP::Currency("gold");
    for (const char* place : {"Gold", "Globe", "Seat", "Blackboard"})
        EXPECT_TRUE(game->walk(pathOf(place))) << place;
    // The walk to "Gold" is worth 5, and the other three places add nothing.
    EXPECT_EQ(IAP::Currency("gold"), gold + 5);
    EXPECT_TRUE(game->canMove());

    game->walk(pathOf("Gate"));
    press("BattlePanel.FightOpen()");
    press("BattlePanel.Fight(1)");
    EXPECT_FALSE(shows("You used")) << "the second hint is still being read";
    game->load("Tutorial");
    // What was collected does not come back when the scene is loaded again.
    EXPECT_FALSE(scene().findNamed("Gold"));
}

TEST_F(Classroom, ALoserCanReviveAndCanGiveUp) {
    loseToAStrongerRival();
    revive();
    EXPECT_EQ(health(), fullHealth());
    // The revival has to reach the saved record too, not just the battle.
    EXPECT_EQ(SpeciesRecord("Krufak").health(), fullHealth());

    ASSERT_FALSE(fightRival());
    press("TutorialUI.Lose()");
    closeAdvert();
    EXPECT_EQ(number("plain", "Completed"), 0);
    chooseStarter("Krufak");
    sitThroughClass();
    meetRival();
    // Giving up leads back to the choice, and the same starter must not carry its defeat into the
    // new battle.
    EXPECT_EQ(SpeciesRecord("Krufak").health(), fullHealth());
}

TEST_F(Classroom, AReviveThatEndsAfterGivingUpIsIgnored) {
    loseToAStrongerRival();
    // Both are sent with no wait between them, so the player has given up before the advert is
    // over.
    for (const char* choice : {"TryAd", "Lose"}) game->send("TutorialUI", choice);
    game->wait(6);
    closeAdvert();
    game->wait(6);
    // A late reward must not reopen the battle.
    EXPECT_FALSE(button("BattlePanel.FightOpen()"));
}

TEST_F(Classroom, AReviveWithoutAVideoSaysSoAndLeavesGivingUp) {
    restartWith("failAdvertRequests: true");
    loseToAStrongerRival();
    press("TutorialUI.TryAd()");
    closeAdvert();
    press("TutorialUI.TryAd()");
    // The failure is looked for at the second try, after the first has been closed.
    EXPECT_TRUE(shows("Failed to watch video"));
    EXPECT_EQ(health(), 0);
    EXPECT_TRUE(button("TutorialUI.Lose()"));
}

}  // namespace
}  // namespace tessaroon
