/*
 * Covers battles with wild creatures: how grass starts them, what a victory teaches, catching, the
 * advert after the tenth, and what may not interrupt the start. The tests begin in the scene with
 * a saved party and end battles by winning, running or catching. Several fight again afterwards,
 * because experience, a caught creature or a shrunken body shows its effect only in the next
 * battle.
 */
#include "battle/CurrentHealth.h"
#include "support/BattleTest.h"
#include "support/SaveSnapshots.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;

TEST_F(BattleTest, TallGrassStartsABattleThatTeachesAMove) {
    game->set("secure", "JawubekCURXP", 50.0F);
    enterWith({{"Jawubek", 6}});
    auto& grass = the<WildZirvanTrigger>();
    grass.PossibleZirvan = {"Vigek"};
    grass.lowestPossibleLevel = 2;
    // The bounds are as close as they may be, since equal ones count as an empty range.
    grass.highestPossibleLevel = 3;
    stepInto(grass);
    awaitFirstTurn();
    EXPECT_EQ(game->state().music, "WildBattle");
    EXPECT_FALSE(button("BattlePanel_Story.Fight(2)"));

    EXPECT_TRUE(battler().fight());
    EXPECT_EQ(number("secure", "JawubekLevel"), 7);
    EXPECT_EQ(number("secure", "JawubekCURXP"), 0);
    EXPECT_EQ(text("plain", "Jawubek (Jawubek)Move2"), "Ember");
    EXPECT_TRUE(game->canMove());

    // He still stands in the grass, so the next battle comes without another step, and now offers
    // the Ember learned at level 7.
    awaitFirstTurn();
    EXPECT_TRUE(button("Ember"));
    battler().press("Run()");
    EXPECT_TRUE(shows("Ran"));
    EXPECT_EQ(enemyMoves(), 0);
    EXPECT_TRUE(game->canMove());
    EXPECT_NE(game->state().music, "WildBattle");
}

TEST_F(BattleTest, ACaughtCreatureFightsLater) {
    game->set("wallet", "extremeball", 2);
    game->set("wallet", "capsora", 1);
    enterWith({{"Krufak", 30}});
    meet({"Zagrolak", 3});
    battler().useItem("UseBall(Capsora)");
    awaitText("Aargh, maybe next time");
    EXPECT_EQ(enemyMoves(), 1);
    leaveByRunning();

    meet({"Habeth", 12});
    // Created before the throw, so that the snapshots cover the whole catch.
    const SaveSnapshots kills(*game);
    battler().useItem("UseBall(Extreme Capsora)");
    awaitText("WooHoo!, you captured a Vandra Monster!");
    EXPECT_FALSE(battler().awaitTurn());
    // A kill at any moment leaves the ball spent and the creature stored, or neither.
    int caughtIn = 0;
    kills.forEach([&](SavedData& saved) {
        const bool caught = saved.secure.getInt("HabethLevel") == 12;
        caughtIn += caught ? 1 : 0;
        EXPECT_EQ(saved.wallet.getInt("extremeball"), caught ? 1 : 2);
        EXPECT_EQ(saved.secure.getString("Slot2"), caught ? "Habeth" : "");
    });
    // Without a snapshot that has the creature caught, the checks above would have seen nothing
    // but the state before the catch.
    EXPECT_GT(caughtIn, 0);
    EXPECT_EQ(number("wallet", "capsora"), 0);
    EXPECT_EQ(number("wallet", "extremeball"), 1);
    EXPECT_EQ(text("secure", "Slot2"), "Habeth");
    EXPECT_EQ(number("secure", "HabethLevel"), 12);

    // Both sides are now the same species, so the battle can't tell them apart by name.
    meet({"Habeth", 2});
    battler().switchTo(2);
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_THAT(fighters(), ElementsAre("Habeth", "Habeth"));
    EXPECT_TRUE(battler().fight());
    EXPECT_GT(number("secure", "HabethCURXP"), 0);
}

TEST_F(BattleTest, ACreatureThatWasInABallIsLaterMetAtFullSize) {
    game->set("wallet", "extremeball", 1);
    enterWith({{"Krufak", 20}});
    meet({"Zeve", 3});
    const Transform& wild = the<Executer>().enemyCH->transform();
    battler().useItem("UseBall(Extreme Capsora)");
    // The ball shrinks the creature, and the next battle uses the same transform, so its height
    // must be back at 1.
    await("the ball to draw it in", [&] { return wild.localScale().y < 0.1F; });
    ASSERT_FALSE(battler().awaitTurn());
    game->wait(5);
    meet({"Zeve", 3});
    EXPECT_EQ(wild.localScale().y, 1);
}

TEST_F(BattleTest, OnlyTheTenthWildBattleEndsInAnAdvert) {
    enterWith({{"Krufak", 30}});
    for (int battle = 1; battle <= 10; ++battle) {
        meet({"Vigek", 2});
        battler().press("Run()");
        game->wait(2.5);
        EXPECT_EQ(button("AdvertScreen.Close()").has_value(), battle == 10) << battle;
    }
}

TEST_F(BattleTest, NeitherTrainerNorDoorTakesThePlayerWhileABattleFadesIn) {
    for (const bool door : {false, true}) {
        enterWith({{"Krufak", 30}});
        // Starts a wild battle by hand, with species and level set before the encounter time runs
        // out. After 0.1 it is on its way but not yet there, and the player is put at a trainer or
        // a door. Neither may take him: no trainer battle begins, and LastCenter stays empty.
        the<Player_Story>().currentWildZirvan = "Vigek";
        the<MoveList_Story>().EnemyLevel = 2;
        the<Player_Story>().encounterTime = 0;
        game->wait(0.1);
        game->place(door ? "Marrowick/MarrowickCenterDoor" : trainer(false).object().path());
        awaitFirstTurn();
        game->wait(5);
        EXPECT_EQ(game->state().music, "WildBattle");
        EXPECT_FALSE(the<Player_Story>().trainerBattle);
        EXPECT_EQ(text("plain", "LastCenter"), "");
    }
}

}  // namespace
}  // namespace tessaroon
