/*
 * Covers battles against trainers: leaving by Teleport, victories that outlast a restart, a
 * tutor's battle, and the change to a trainer's next creature. Three tests meet trainers of the
 * loaded scene. The tutor test instead puts an Executer, a move list and a recording tutor on an
 * object of its own and calls the engine step by step.
 */
#include "battle/BattleTutor.h"
#include "battle/ZirvanHolder.h"
#include "creatures/Species.h"
#include "scene/Registry.h"
#include "support/BattleTest.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

using testing::Each;

TEST_F(BattleTest, TeleportEndsABattleWithoutDamageOrVictory) {
    enterWith({{"Kotru", 10}});
    face({{"Zeve", 5}});
    EXPECT_FALSE(button("BattlePanel_Story.Run()"));
    battler().press("Fight(1)");
    EXPECT_EQ(enemyMoves(), 0);
    EXPECT_EQ(gauges().enemyHealth.CurrentVal(), gauges().enemyHealth.MaxVal());
    EXPECT_FALSE(the<Player_Story>().trainerBattle);
    EXPECT_FALSE(trainer(false).Defeated);
    game->wait(3);
    EXPECT_FALSE(button("BattlePanel_Story.Fight(1)"));
    EXPECT_TRUE(game->canMove());
}

TEST_F(BattleTest, ASixCreatureTrainerAndALeaderStayBeaten) {
    enterWith({{"Githiderk", 60}});
    field(trainer(false),
          {{"Vigek", 4}, {"Zeve", 5}, {"Nosom", 6}, {"Krohind", 7}, {"Vabro", 8}, {"Koti", 9}});
    for (const bool leader : {false, true}) {
        // Read anew for each opponent, so the gain must be that opponent's GoldAmount alone.
        const float gold = number("wallet", "gold");
        stepInto(trainer(leader));
        awaitFirstTurn();
        EXPECT_TRUE(battler().fight());
        EXPECT_EQ(number("wallet", "gold"), gold + static_cast<float>(trainer(leader).GoldAmount));
    }
    EXPECT_THAT(trainer(false).SlotDead, Each(true));

    restart();
    game->load("Outside");
    for (const bool leader : {false, true}) {
        EXPECT_TRUE(trainer(leader).Defeated);
        stepInto(trainer(leader));
        // Time enough for a challenge to begin, which must not happen now that the victory has
        // been loaded from the save.
        game->wait(5);
        EXPECT_FALSE(battler().inBattle());
    }
    EXPECT_EQ(number("plain", "Badge1"), 1);
}

// Writes down the outcomes in order, each with a space after it, so a loss followed by a win reads
// "lost won ".
struct RecordingTutor : BattleTutor {
    Object& commandPanel() override { return *object().child("Commands"); }
    void hideMoves() override {}
    void battleWon() override { outcomes += "won "; }
    void battleLost() override { outcomes += "lost "; }

    std::string outcomes;
};

TEST_F(BattleTest, ATutorsBattleIsLostTakenUpAgainAndWon) {
    game->context().registry().add<RecordingTutor>("RecordingTutor");
    Object& host = scene().create("Host");
    // The host stays inactive until its three components are on it and the Commands child exists,
    // which commandPanel() looks up by name.
    host.setActive(false);
    auto& tutor = host.add<RecordingTutor>();
    auto& engine = host.add<Executer>();
    auto& moves = host.add<MoveList_Story>();
    moves.bttleTxt = scene().create("Commands", &host).add<Text>();
    host.setActive(true);
    ZirvanHolder& rack = *scene().spawn({"BattleRack"}).get<ZirvanHolder>();
    rack.object().setActive(true);

    engine.beginBattle();
    engine.sendOut(*rack.bringOut(Side::Me, "Krufak"), findSpecies("Krufak")->types);
    moves.Move = {"Tackle"};
    moves.EnemyLevel = 5;
    engine.bringOutEnemy(rack, "Kibrevith", Species::Trainer);
    const auto fightWith = [&](float health, const std::string& outcomes) {
        gauges().CH(health);
        engine.offerCommands();
        await(outcomes, [&] {
            // Each poll uses the move again, so the waiting itself carries the fight on until the
            // outcome is recorded. With 1 health the creature loses; with 100 it takes up the same
            // battle and wins.
            moves.UseMove(1);
            return tutor.outcomes == outcomes;
        });
    };
    fightWith(1, "lost ");
    fightWith(100, "lost won ");
    EXPECT_EQ(moves.bttleTxt->text, "Brenlow : Hmph, next time...");
    EXPECT_EQ(number("secure", "KrufakLevel"), 6);
}

TEST_F(BattleTest, ATrainersNextCreatureComesOutAbleToAttack) {
    game->set("wallet", "potion", 1);
    enterWith({{"Krufak", 30}});
    face({{"Vigek", 4}, {"Zeve", 20}});
    // With 1 health left Vigek falls to the first move and Zeve comes out. Only Zeve's attack
    // during the potion turn can then leave the gauge below its maximum.
    gauges().CH_E(1);
    battler().press("Fight(1)");
    ASSERT_TRUE(battler().awaitTurn());
    EXPECT_THAT(fighters(), testing::ElementsAre("Krufak", "Zeve"));

    // A hit would rouse it anyway, so the turn goes on a potion.
    battler().useItem("Inc(1)");
    ASSERT_TRUE(battler().awaitTurn());
    EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
}

}  // namespace
}  // namespace tessaroon
