/*
 * Plays whole battles in a running game, through its buttons and saved values, and checks what the
 * player would see and keep. The fixture saves a party, loads the scene Outside and starts wild or
 * trainer battles directly; a Battler then presses the commands and waits for turns. Saved values
 * in the stores "secure", "plain" and "wallet" are checked beside the live gauges, because the two
 * can differ. Later tests sweep the species table, measure the pace, run the engine under a tutor
 * and tap at random.
 */
#include <fmt/core.h>
#include <algorithm>

#include "battle/BagItems.h"
#include "battle/BattleTutor.h"
#include "battle/CurrentHealth.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Player_Story.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Registry.h"
#include "scene/Scene.h"
#include "support/Battler.h"
#include "support/PlayTest.h"
#include "ui/Text.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {

namespace {

using testing::Each;
using testing::ElementsAre;

struct Creature {
    std::string species;
    int level;
};
using Team = std::vector<Creature>;

class BattleTest : public PlayTest {
protected:
    template <class T>
    T& the() {
        // The scene must already hold a T: the result of find is dereferenced unchecked.
        return *game->context().scene().find<T>();
    }
    Battler battler() { return Battler(*game); }
    Stat& gauges() { return the<MoveList_Story>().Stat_; }
    // Reads the saved health, not the gauge shown in battle.
    float health(const std::string& species) { return number("secure", species + "Health"); }

    // Level and health are saved together, with the health that healing gives at that level.
    // Calling it again therefore restores a worn creature.
    void own(const Creature& creature) {
        game->set("secure", creature.species + "Level", creature.level);
        game->set(
            "secure", creature.species + "Health",
            static_cast<float>(findSpecies(creature.species)->healedHealthAt(creature.level)));
    }

    void enterWith(const Team& party) {
        // The party is saved before the scene loads, so that the scene starts with it. Save slots
        // count from 1, the vector from 0. Tests that need a wounded or fainted creature overwrite
        // its health afterwards, since own() would reset it.
        for (size_t slot = 0; slot < party.size(); ++slot) {
            game->set("secure", fmt::format("Slot{}", slot + 1), party[slot].species);
            own(party[slot]);
        }
        game->set("plain", "Intro", 1);
        game->load("Outside");
        game->wait(2);
    }

    /// Runs the encounter timer out and waits for the first turn.
    void meet(const Creature& wild) {
        // Species and level are set before the timer is run out, so they are in place when the
        // encounter begins.
        the<Player_Story>().currentWildZirvan = wild.species;
        the<MoveList_Story>().EnemyLevel = wild.level;
        the<Player_Story>().encounterTime = 0;
        awaitFirstTurn();
    }

    Trainer& trainer(bool leader) {
        // With leader set this finds Tamsk, otherwise the first ordinary trainer who is not the
        // rival. Tests look trainers up anew instead of keeping a reference over a restart.
        for (const auto& each : game->context().scene().findAll<Trainer>(Scene::Among::All)) {
            if (leader ? each->LeaderName == Trainer::Leader::Tamsk
                       : !each->GymLeader && each->Name != "Rival")
                return *each;
        }
        throw DriveError("the scene has no such trainer");
    }

    static void field(Trainer& opponent, const Team& team) {
        // Old names and fallen marks are cleared first, so a trainer can be fielded repeatedly and
        // with a smaller team than before.
        opponent.EnemySlot = {};
        opponent.SlotDead = {};
        for (size_t slot = 0; slot < team.size(); ++slot) {
            opponent.EnemySlot[slot] = team[slot].species;
            opponent.SlotLevel[slot] = team[slot].level;
        }
    }

    /// A trainer battle without the walk up to it.
    void face(const Team& team) {
        Trainer& opponent = trainer(false);
        field(opponent, team);
        // The team must not be empty, as its first member is named as the opening enemy before the
        // battle routine starts.
        the<MoveList_Story>().CurrentEnemyZirvan = team[0].species;
        the<Player_Story>().start(the<Player_Story>().TrainerBattle(opponent));
        awaitFirstTurn();
    }

    void stepInto(const Component& zone) { game->place(zone.object().path()); }

    void awaitFirstTurn() {
        await("a battle", [&] { return battler().inBattle(); });
        // A battle may also end without offering a turn; throwing here stops the test at the cause
        // instead of in a later check.
        if (!battler().awaitTurn()) throw DriveError("the battle ended before its first turn");
    }

    /// How often the enemy moves until the turn comes back or the battle ends.
    int enemyMoves() {
        // Counts the moments when the text turns into "Enemy used", not the polls during which it
        // stays. exchange hands back the previous state, so a message shown for fifty polls counts
        // once.
        int moves = 0;
        bool announced = false;
        await("the next turn", [&] {
            const bool now = the<MoveList_Story>().bttleTxt->text.starts_with("Enemy used");
            if (!std::exchange(announced, now) && now) ++moves;
            return the<Executer>().turn.choosing() || !battler().inBattle();
        });
        return moves;
    }

    // Creatures in the scene count as fighting when their body is active and they stand within one
    // unit of their own spot.
    std::vector<std::string> fighters() {
        std::vector<std::string> shown;
        for (const auto& each : game->context().scene().findAll<CurrentHealth>()) {
            if (each->body->active() &&
                glm::distance(each->transform().position(), each->origSpot) < 1)
                shown.push_back(each->object().name);
        }
        return shown;
    }

    void leaveByRunning() {
        battler().press("Run()");
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_FALSE(battler().awaitTurn());
    }

    /// Every enemy falls to the next hit that has an effect.
    void finishOff() {
        // Setting the gauge to 1 of 1 before each turn lets one hit suffice, and the loop carries
        // on through a trainer's further creatures until no turn comes.
        while (battler().awaitTurn()) {
            gauges().enemyHealth.set(1, 1);
            battler().takeTurn();
        }
    }

    void tapAtRandom(Random& chance) {
        // The list is copied because tapping can change the buttons. Several taps land on the spot
        // without a pause between them, which exercises double taps.
        const auto buttons = game->state().buttons;
        if (buttons.empty()) return;
        const Vec2 spot = chance.pick(buttons).rect.center();
        for (int taps = chance.below(1, 4); taps > 0; --taps) game->touch(spot);
        game->wait(chance.between(0, 0.7F));
    }
};

TEST_F(BattleTest, TallGrassStartsABattleThatTeachesAMove) {
    // The 50 saved points let a single victory lift the level from 6 to 7, after which the count
    // is back at 0 and Ember fills the second slot.
    game->set("secure", "JawubekCURXP", 50.0F);
    enterWith({{"Jawubek", 6}});
    auto& grass = the<WildZirvanTrigger>();
    grass.PossibleZirvan = {"Vigek"};
    grass.lowestPossibleLevel = 2;
    grass.highestPossibleLevel = 3;
    stepInto(grass);
    awaitFirstTurn();
    EXPECT_EQ(game->state().music, "WildBattle");
    // An empty move slot has no button yet; after the lesson, Ember must appear as one.
    EXPECT_FALSE(button("BattlePanel_Story.Fight(2)"));

    EXPECT_TRUE(battler().fight());
    EXPECT_EQ(number("secure", "JawubekLevel"), 7);
    EXPECT_EQ(number("secure", "JawubekCURXP"), 0);
    EXPECT_EQ(text("plain", "Jawubek (Jawubek)Move2"), "Ember");
    EXPECT_TRUE(game->canMove());

    // The player still stands in the grass, so a second battle comes without another step.
    awaitFirstTurn();
    EXPECT_TRUE(button("Ember"));
    battler().press("Run()");
    EXPECT_TRUE(shows("Ran"));
    EXPECT_EQ(enemyMoves(), 0);
    EXPECT_TRUE(game->canMove());
    EXPECT_NE(game->state().music, "WildBattle");
}

TEST_F(BattleTest, AFaintForcesASwitchAndTheLastOneLoses) {
    // Stavork heals to more than its gauge holds, and must be saved as fainted all the same.
    enterWith({{"Stavork", 40}, {"Vigek", 2}});
    meet({"Habeth", 60});
    // With 1 point left, the level 60 enemy's next hit makes Stavork faint.
    gauges().health.set(1, gauges().health.MaxVal());
    battler().press("Fight(1)");
    // The forced choice of a successor counts as a turn, so the battle must still be on.
    ASSERT_TRUE(battler().awaitTurn());
    EXPECT_EQ(health("Stavork"), FaintedHealth);
    EXPECT_TRUE(shows("Fainted"));
    // Vigek is the one creature left to choose, hence a single button.
    ASSERT_EQ(game->state().buttons.size(), 1);

    EXPECT_FALSE(battler().fight());
    EXPECT_EQ(health("Vigek"), FaintedHealth);
    EXPECT_EQ(game->state().scene, "One");
}

TEST_F(BattleTest, AFaintedLeadIsReplacedEvenByOneWithoutSavedHealth) {
    enterWith({{"Jawubek", 9}, {"Zeve", 9}});
    // FaintedHealth marks a fallen creature, while a saved 0 stands for no saved health. Taking
    // Zeve's 0 for a faint would leave nobody to send out.
    game->set("secure", "JawubekHealth", FaintedHealth);
    game->set("secure", "ZeveHealth", 0.0F);
    meet({"Vigek", 2});
    battler().switchTo(2);
    // Replacing the lead uses up the turn, so the enemy moves once.
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_THAT(fighters(), testing::UnorderedElementsAre("Zeve", "Vigek"));
}

TEST_F(BattleTest, ACaughtCreatureFightsLater) {
    game->set("wallet", "extremeball", 2);
    game->set("wallet", "capsora", 1);
    enterWith({{"Krufak", 30}});
    meet({"Zagrolak", 3});
    // A throw that fails costs both the ball and the turn.
    battler().useItem("UseBall(Capsora)");
    awaitText("Aargh, maybe next time");
    EXPECT_EQ(enemyMoves(), 1);
    leaveByRunning();

    meet({"Habeth", 12});
    battler().useItem("UseBall(Extreme Capsora)");
    awaitText("WooHoo!, you captured a Vandra Monster!");
    // A catch ends the battle, so no further turn comes. The newcomer takes the next free slot
    // with the level it was met at.
    EXPECT_FALSE(battler().awaitTurn());
    EXPECT_EQ(number("wallet", "capsora"), 0);
    EXPECT_EQ(number("wallet", "extremeball"), 1);
    EXPECT_EQ(text("secure", "Slot2"), "Habeth");
    EXPECT_EQ(number("secure", "HabethLevel"), 12);

    // The same species now stands on both sides, which would expose a lookup that finds creatures
    // by name alone.
    meet({"Habeth", 2});
    battler().switchTo(2);
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_THAT(fighters(), ElementsAre("Habeth", "Habeth"));
    EXPECT_TRUE(battler().fight());
    EXPECT_GT(number("secure", "HabethCURXP"), 0);
}

TEST_F(BattleTest, AMoveFliesBurstsAndLeavesNothingBehind) {
    Scene& scene = game->context().scene();
    enterWith({{"Zeve", 5}});
    meet({"Zagrolak", 30});
    // Counted once the battle stands, so that the comparison at the end sees just what the move
    // itself added.
    const size_t before = scene.objects().size();
    // Calling the engine directly leaves out the turn order and keeps the enemy from answering in
    // between.
    the<Executer>().ExecuteMove(Side::Me, "Gust");
    await("the flight", [&] { return static_cast<bool>(scene.findNamed("GustFlight")); });
    // Flight and burst must point and land toward positive x, the enemy's side.
    EXPECT_GT(scene.findNamed("GustFlight")->transform().forward().x, 0.9F);
    await("the burst", [&] { return static_cast<bool>(scene.findNamed("GustBurst")); });
    EXPECT_GT(scene.findNamed("GustBurst")->transform().position().x, 1);
    game->wait(2);
    EXPECT_EQ(scene.objects().size(), before);
}

TEST_F(BattleTest, ACreatureThatWasInABallIsLaterMetAtFullSize) {
    game->set("wallet", "extremeball", 1);
    enterWith({{"Krufak", 20}});
    meet({"Zeve", 3});
    // The reference is kept across both battles because the scene reuses this object. Being drawn
    // into the ball shrinks it below a tenth, and the next meeting has to undo that.
    const Transform& wild = the<Executer>().enemyCH->transform();
    battler().useItem("UseBall(Extreme Capsora)");
    await("the ball to draw it in", [&] { return wild.localScale().y < 0.1F; });
    ASSERT_FALSE(battler().awaitTurn());
    game->wait(5);
    meet({"Zeve", 3});
    EXPECT_EQ(wild.localScale().y, 1);
}

TEST_F(BattleTest, ADoubleTapOnAPotionCostsOnePotionAndOneTurn) {
    game->set("wallet", "superpotion", 3);
    enterWith({{"Krufak", 30}});
    // Health is lowered after enterWith, which had saved it as full.
    game->set("secure", "KrufakHealth", 10.0F);
    meet({"Vigek", 2});
    battler().useItem("Inc(2)");
    // The second tap comes before the first has played out. Spending twice would leave 1 potion
    // and a health above 10 + 20 = 30.
    battler().press("Inc(2)");
    game->wait(1);
    EXPECT_EQ(health("Krufak"), 30);
    // Health is read at 30 before this and below 30 after it, so the enemy's answer comes after
    // the healing.
    EXPECT_EQ(enemyMoves(), 1);
    EXPECT_LT(health("Krufak"), 30);
    EXPECT_EQ(number("wallet", "superpotion"), 2);
}

TEST_F(BattleTest, AGaugeCanBePutWithoutTouchingTheOthers) {
    enterWith({{"Krufak", 30}});
    meet({"Vigek", 20});
    const float mine = gauges().health.CurrentVal();
    const float maximum = gauges().enemyHealth.MaxVal();
    // The map names one field. Fields it leaves out must keep their values instead of falling back
    // to defaults.
    game->put(the<MoveList_Story>().object().path(), "MoveList_Story.Stat_",
              Node::ofMap({{"currentVal_e", Node::ofNumber(1)}}));
    EXPECT_EQ(gauges().enemyHealth.CurrentVal(), 1);
    EXPECT_EQ(gauges().enemyHealth.MaxVal(), maximum);
    EXPECT_EQ(gauges().health.CurrentVal(), mine);
}

TEST_F(BattleTest, OnlyTheTenthWildBattleEndsInAnAdvert) {
    enterWith({{"Krufak", 30}});
    for (int battle = 1; battle <= 10; ++battle) {
        meet({"Vigek", 2});
        battler().press("Run()");
        // The pause gives an advert time to appear, so that the nine battles without one are
        // really checked.
        game->wait(2.5);
        EXPECT_EQ(button("AdvertScreen.Close()").has_value(), battle == 10) << battle;
    }
}

TEST_F(BattleTest, TeleportEndsABattleWithoutDamageOrVictory) {
    enterWith({{"Kotru", 10}});
    face({{"Zeve", 5}});
    // A trainer battle offers no way to run, which leaves the move itself as the way out.
    EXPECT_FALSE(button("BattlePanel_Story.Run()"));
    battler().press("Fight(1)");
    EXPECT_EQ(enemyMoves(), 0);
    EXPECT_EQ(gauges().enemyHealth.CurrentVal(), gauges().enemyHealth.MaxVal());
    EXPECT_FALSE(the<Player_Story>().trainerBattle);
    // Leaving must not count as a victory, or the trainer could not be challenged again.
    EXPECT_FALSE(trainer(false).Defeated);
    // Waiting on shows that no late step of the abandoned battle brings the commands back.
    game->wait(3);
    EXPECT_FALSE(button("BattlePanel_Story.Fight(1)"));
    EXPECT_TRUE(game->canMove());
}

TEST_F(BattleTest, ASixCreatureTrainerAndALeaderStayBeaten) {
    enterWith({{"Githiderk", 60}});
    field(trainer(false),
          {{"Vigek", 4}, {"Zeve", 5}, {"Nosom", 6}, {"Krohind", 7}, {"Vabro", 8}, {"Koti", 9}});
    for (const bool leader : {false, true}) {
        // Read anew for each trainer, since the first prize is already in the wallet when the
        // second battle starts.
        const float gold = number("wallet", "gold");
        stepInto(trainer(leader));
        awaitFirstTurn();
        EXPECT_TRUE(battler().fight());
        EXPECT_EQ(number("wallet", "gold"), gold + static_cast<float>(trainer(leader).GoldAmount));
    }
    EXPECT_THAT(trainer(false).SlotDead, Each(true));

    // After the restart the defeats can come from saved data alone.
    restart();
    game->load("Outside");
    for (const bool leader : {false, true}) {
        EXPECT_TRUE(trainer(leader).Defeated);
        stepInto(trainer(leader));
        // Five seconds in the trainer's zone would be enough for a battle to begin if the defeat
        // had been forgotten.
        game->wait(5);
        EXPECT_FALSE(battler().inBattle());
    }
    EXPECT_EQ(number("plain", "Badge1"), 1);
}

TEST_F(BattleTest, EverySpeciesFightsForThePlayer) {
    enterWith({{"Jawubek", 40}});
    for (const Species& species : allSpecies()) {
        if (!species.can(Species::Owned)) continue;
        const std::string name(species.name);
        SCOPED_TRACE(name);
        // Each species is saved and put in the lead without reloading the scene; slot and current
        // creature have to agree.
        own({name, 40});
        the<Player_Story>().Slot[0] = the<Player_Story>().currentZirvan = name;
        // Level 90 gives the enemy health enough to outlast the first hit.
        meet({"Kotru", 90});
        EXPECT_THAT(fighters(), ElementsAre(name, "Kotru"));
        // No element misses a Kotru, and nothing is immune to Fire.
        the<MoveList_Story>().EnemyMove = {"Ember"};
        // Lowered once the gauge is filled, so the enemy keeps its health but strikes weakly and
        // the player's creature survives the turn.
        the<MoveList_Story>().EnemyLevel = 1;
        const bool flees = the<MoveList_Story>().Move[0] == "Teleport";
        // Teleport would end the battle before damage could be compared, so Tackle takes its
        // place.
        if (flees) the<MoveList_Story>().Move[0] = "Tackle";
        battler().press("Fight(1)");
        ASSERT_TRUE(battler().awaitTurn());
        EXPECT_LT(gauges().enemyHealth.CurrentVal(), gauges().enemyHealth.MaxVal());
        EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
        leaveByRunning();
    }
}

TEST_F(BattleTest, EverySpeciesFightsAgainstThePlayer) {
    // Fire is the one element that hurts everyone, and no move misses a Kotru.
    game->set("plain", "Kotru (Kotru)Move1", "Ember");
    enterWith({{"Kotru", 99}});
    for (const Species& species : allSpecies()) {
        for (const Species::Role role : {Species::Wild, Species::Trainer}) {
            if (!species.can(role)) continue;
            const Creature enemy{std::string(species.name), 20};
            SCOPED_TRACE(enemy.species);
            // Restores the health lost to the enemy before.
            own({"Kotru", 99});
            role == Species::Wild ? meet(enemy) : face({enemy});
            EXPECT_THAT(fighters(), ElementsAre("Kotru", enemy.species));
            // A level 99 hit could fell a level 20 enemy at once. With 1000 on the gauge it lives
            // to strike back, so damage can be seen on both sides.
            gauges().CH_E(1000);
            battler().press("Fight(1)");
            ASSERT_TRUE(battler().awaitTurn());
            EXPECT_LT(gauges().enemyHealth.CurrentVal(), 1000);
            EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
            finishOff();
        }
    }
}

TEST_F(BattleTest, KeepsItsPace) {
    enterWith({{"Krufak", 30}});
    double mark = game->state().time;
    // Returns the time since the previous call and moves the mark forward, so each lap starts
    // where the last one ended.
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

// Stands in for a tutor and notes results in order. commandPanel needs a child named Commands on
// the same object, which the test creates.
struct RecordingTutor : BattleTutor {
    Object& commandPanel() override { return *object().child("Commands"); }
    void hideMoves() override {}
    void battleWon() override { outcomes += "won "; }
    void battleLost() override { outcomes += "lost "; }

    std::string outcomes;
};

TEST_F(BattleTest, ATutorsBattleIsLostTakenUpAgainAndWon) {
    Scene& scene = game->context().scene();
    game->context().registry().add<RecordingTutor>("RecordingTutor");
    Object& host = scene.create("Host");
    // The host stays inactive until its parts are added and bttleTxt is set, and is switched on as
    // a whole.
    host.setActive(false);
    auto& tutor = host.add<RecordingTutor>();
    auto& engine = host.add<Executer>();
    auto& moves = host.add<MoveList_Story>();
    moves.bttleTxt = scene.create("Commands", &host).add<Text>();
    host.setActive(true);
    ZirvanHolder& rack = *scene.spawn({"BattleRack"}).get<ZirvanHolder>();
    rack.object().setActive(true);

    // The battle begins before either side is sent out, and EnemyLevel is set before the enemy is
    // brought out.
    engine.beginBattle();
    engine.sendOut(*rack.bringOut(Side::Me, "Krufak"), findSpecies("Krufak")->types);
    moves.Move = {"Tackle"};
    moves.EnemyLevel = 5;
    engine.bringOutEnemy(rack, "Kibrevith", Species::Trainer);
    // Sets the player's health, offers the commands again and keeps choosing the first move until
    // the record matches. Outcomes accumulate, so the second call expects "lost won ".
    const auto fightWith = [&](float health, const std::string& outcomes) {
        gauges().CH(health);
        engine.offerCommands();
        await(outcomes, [&] {
            moves.UseMove(1);
            return tutor.outcomes == outcomes;
        });
    };
    // With 1 point of health the battle is lost; with 100 the same battle is taken up again and
    // won.
    fightWith(1, "lost ");
    fightWith(100, "lost won ");
    EXPECT_EQ(moves.bttleTxt->text, "Brenlow : Hmph, next time...");
    EXPECT_EQ(number("secure", "KrufakLevel"), 6);
}

class RandomBattleTest : public BattleTest, public testing::WithParamInterface<int> {};

// The seed drives both the game and the taps, so a failing run can be repeated by its number.
TEST_P(RandomBattleTest, NeverHangsNorOverspends) {
    options.game.seed = GetParam();
    // The seed goes into the options first and takes effect with this restart.
    restart();
    Random chance(options.game.seed);
    std::vector<std::string> items;
    for (const BallKind& ball : ballKinds) items.emplace_back(ball.counter);
    for (const PotionKind& potion : potionKinds) items.emplace_back(potion.counter);
    // One of each item: spending it twice would bring the count to -1, which the check after each
    // battle catches.
    for (const std::string& item : items) game->set("wallet", item, 1);
    enterWith({{"Grivoves", 18}, {"Stavork", 12}, {"Zeve", 9}, {"Kotru", 6}});

    const Team enemies = {{"Poma", 8}, {"Kotru", 6}, {"Krezend", 7}, {"Jatrar", 6}, {"Viwe", 9}};
    // Losing the party leads out of this scene, which ends the run early without failing it.
    for (int battle = 0; battle < 12 && game->state().scene == "Outside"; ++battle) {
        battle % 2 == 0 ? meet(chance.pick(enemies)) : face({enemies[0], enemies[2], enemies[1]});
        for (int tap = 0; battler().awaitTurn(); ++tap) {
            // A battle that will not end fails here after 2000 taps instead of running on.
            ASSERT_LT(tap, 2000);
            tapAtRandom(chance);
        }
        for (const std::string& item : items) EXPECT_GE(number("wallet", item), 0) << item;
    }
}

// Range leaves out its end, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattleTest, testing::Range(1, 13));

}  // namespace

}  // namespace tessaroon
