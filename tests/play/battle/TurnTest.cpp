/*
 * Follows single turns and what they leave behind: faints and switches, a move's effects, potions,
 * gauges, timing, and the state after a battle that was cut short. The tests set health or flags
 * directly to reach a rare situation at once, then play a turn through the buttons or the engine.
 * Saved health and the gauges are checked separately, as a battle starts from the one and is
 * fought with the other.
 */
#include <fmt/format.h>

#include <utility>

#include "battle/CurrentHealth.h"
#include "battle/SwitchPanel.h"
#include "core/Labels.h"
#include "creatures/SpeciesRecord.h"
#include "support/BattleTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

TEST_F(BattleTest, AFaintForcesASwitchAndTheLastOneLoses) {
    // Stavork heals to more than its gauge holds, and must be saved as fainted all the same.
    enterWith({{"Stavork", 40}, {"Vigek", 2}});
    meet({"Habeth", 60});
    // With 1 health Stavork falls to the enemy's reply. Vigek is left, so awaitTurn() still
    // reports a turn, and the switch to Vigek is the one button on offer.
    gauges().health.set(1, gauges().health.MaxVal());
    battler().press("Fight(1)");
    ASSERT_TRUE(battler().awaitTurn());
    EXPECT_EQ(health("Stavork"), FaintedHealth);
    EXPECT_TRUE(shows("Fainted"));
    ASSERT_EQ(game->state().buttons.size(), 1);

    EXPECT_FALSE(battler().fight());
    EXPECT_EQ(health("Vigek"), FaintedHealth);
    EXPECT_EQ(game->state().scene, "One");
}

TEST_F(BattleTest, AFaintedLeadIsReplacedEvenByOneWithoutSavedHealth) {
    enterWith({{"Jawubek", 9}, {"Zeve", 9}});
    game->set("secure", "JawubekHealth", FaintedHealth);
    // A saved 0 counts as no saved health, unlike FaintedHealth, so Zeve must come out with its
    // maximum.
    game->set("secure", "ZeveHealth", 0.0F);
    meet({"Vigek", 2});
    // Its card shows the health that it fights with.
    await("the switch", [&] { return button("UIHolder.SwitchZirvan(Slot2)").has_value(); });
    const SwitchPanel& panel = the<SwitchPanel>();
    EXPECT_EQ(panel.t[1]->text, fmt::format("{0}/{0}", SpeciesRecord("Zeve").maxHealth()));
    EXPECT_EQ(partOf<Image>(panel.b[1]->object(), "Fill").fill, 1);
    battler().switchTo(2);
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_THAT(fighters(), testing::UnorderedElementsAre("Zeve", "Vigek"));
}

TEST_F(BattleTest, AMoveFliesBurstsAndLeavesNothingBehind) {
    enterWith({{"Zeve", 5}});
    meet({"Zagrolak", 30});
    // Counted before the move, so that the flight and the burst must both be gone again at the
    // end. The enemy is on the side of positive x, where the flight heads and the burst appears.
    const size_t before = scene().objects().size();
    the<Executer>().ExecuteMove(Side::Me, "Gust");
    await("the flight", [&] { return static_cast<bool>(scene().findNamed("GustFlight")); });
    EXPECT_GT(scene().findNamed("GustFlight")->transform().forward().x, 0.9F);
    await("the burst", [&] { return static_cast<bool>(scene().findNamed("GustBurst")); });
    EXPECT_GT(scene().findNamed("GustBurst")->transform().position().x, 1);
    game->wait(2);
    EXPECT_EQ(scene().objects().size(), before);
}

TEST_F(BattleTest, ADoubleTapOnAPotionCostsOnePotionAndOneTurn) {
    game->set("wallet", "superpotion", 3);
    enterWith({{"Krufak", 30}});
    game->set("secure", "KrufakHealth", 10.0F);
    meet({"Vigek", 2});
    battler().useItem("Inc(2)");
    // The second press falls into the same turn. Health goes from 10 to 30, one enemy move brings
    // it below 30, and the count drops from 3 to 2, not to 1.
    battler().press("Inc(2)");
    game->wait(1);
    EXPECT_EQ(health("Krufak"), 30);
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_LT(health("Krufak"), 30);
    EXPECT_EQ(number("wallet", "superpotion"), 2);
}

TEST_F(BattleTest, AGaugeCanBePutWithoutTouchingTheOthers) {
    enterWith({{"Krufak", 30}});
    meet({"Vigek", 20});
    const float mine = gauges().health.CurrentVal();
    const float maximum = gauges().enemyHealth.MaxVal();
    // The map names one field, and the gauge values that it leaves out must stay as they were.
    game->put(the<MoveList_Story>().object().path(), "MoveList_Story.Stat_",
              Node::ofMap({{"currentVal_e", Node::ofNumber(1)}}));
    EXPECT_EQ(gauges().enemyHealth.CurrentVal(), 1);
    EXPECT_EQ(gauges().enemyHealth.MaxVal(), maximum);
    EXPECT_EQ(gauges().health.CurrentVal(), mine);
}

TEST_F(BattleTest, NothingCarriesOverFromABattleThatWasCutShort) {
    enterWith({{"Krufak", 30}});
    meet({"Vigek", 20});
    leaveByRunning();
    auto& engine = the<Executer>();
    // Leaves the engine as if stopped halfway: neither side can attack, the enemy counts as dead,
    // and a creature has sunk with its body switched off. The next meet() must undo all of it.
    engine.canAttack = engine.e_canAttack = false;
    engine.enemy_died = true;
    engine.cH->transform().moveBy({0, -5, 0});
    engine.cH->body->setActive(false);

    meet({"Vigek", 20});
    EXPECT_THAT(fighters(), testing::ElementsAre("Krufak", "Vigek"));
    EXPECT_FALSE(engine.enemy_died);
    gauges().CH_E(1000);
    battler().press("Fight(1)");
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_LT(gauges().enemyHealth.CurrentVal(), 1000);
    EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
}

TEST_F(BattleTest, KeepsItsPace) {
    enterWith({{"Krufak", 30}});
    double mark = game->state().time;
    // Gives the game time since the last lap and moves the mark to now, so each check covers one
    // stretch: 3 for the start, then 2 each for the enemy's move to come, the rest of the turn and
    // leaving.
    const auto lap = [&] { return game->state().time - std::exchange(mark, game->state().time); };
    meet({"Ruza", 20});
    EXPECT_NEAR(lap(), 3, 0.2);
    battler().press("Fight(1)");
    EXPECT_TRUE(shows("You used Tackle"));
    awaitText("Enemy used Tackle");
    EXPECT_NEAR(lap(), 2, 0.2);
    battler().awaitTurn();
    EXPECT_NEAR(lap(), 2, 0.2);
    leaveByRunning();
    EXPECT_NEAR(lap(), 2, 0.2);
}

}  // namespace
}  // namespace tessaroon
