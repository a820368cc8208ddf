/*
 * Checks what a battle looks like: the arena and light that a place gets, a trainer who stays in
 * view, and the plate of a fainted enemy. The tests start battles with meet() or face() and read
 * the live scene. The last two go on to a wild battle, because the opponent and enemy objects are
 * used again and must not keep their old state.
 */
#include "battle/Biomes.h"
#include "battle/CurrentHealth.h"
#include "battle/ZirvanHolder.h"
#include "blocks/BlockMap.h"
#include "core/Manager.h"
#include "render/Atmosphere.h"
#include "render/Model.h"
#include "support/BattleTest.h"

namespace tessaroon {
namespace {

// One row of the table: place and biome are put into the game before a battle, map and horizon are
// what the battle must then show.
struct Stage {
    std::string place;  ///< The area that the player last entered.
    BiomeType biome;
    std::string map;      ///< Of the arena's scenery.
    std::string horizon;  ///< The mood whose sky the arena has; empty for the arena's own.
};

TEST_F(BattleTest, AnAreaChoosesItsArenaAndLendsItItsLight) {
    enterWith({{"Krufak", 30}});
    // Grass appears with four different arenas, so the biome alone can't decide. Route1 and Route2
    // share an arena but differ in light.
    const std::vector<Stage> stages{
        {"Route1", BiomeType::Grass, "GladeArena", "Day"},
        {"Route2", BiomeType::Grass, "GladeArena", "Morning"},
        {"Route4", BiomeType::Water, "LakeArena", "Day"},
        {"Route7", BiomeType::Grass, "CoveArena", "Lagoon"},
        {"Route3", BiomeType::Mountain, "GorgeArena", "Day"},
        {"MarrowickForest", BiomeType::Grass, "HollowArena", "DeepForest"},
        {"GhostCity", BiomeType::Grass, "LanternArena", "Gloaming"},
        {"VandrelTower", BiomeType::Cave, "SpireHall", "Tower"},
        {"Cave", BiomeType::Cave, "GrottoArena", ""},
        {"", BiomeType::Cave, "GrottoArena", ""},
        {"Center", BiomeType::Mountain, "LedgeArena", ""},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.place + " " + stage.map);
        game->set("plain", "Place", stage.place);
        the<Player_Story>().currentBiome = stage.biome;
        meet({"Vigek", 2});
        const Atmosphere& air = *the<Biomes>().air();
        EXPECT_EQ(air.object().getBelow<BlockMap>()->map, stage.map);
        if (!stage.horizon.empty()) {
            const Mood mood = Mood::read(game->context().content(), Node::ofText(stage.horizon));
            EXPECT_EQ(air.now().horizon, mood.horizon);
            EXPECT_EQ(air.now().zenith, mood.zenith);
        }
        leaveByRunning();
        game->wait(5);
    }
}

TEST_F(BattleTest, ATrainerStandsBehindHisCreaturesForTheWholeBattle) {
    enterWith({{"Krufak", 30}});
    face({{"Vigek", 2}, {"Zeve", 2}});
    const Model& opponent = *the<Manager>().PH->opponent;
    EXPECT_TRUE(opponent.object().active());
    EXPECT_EQ(opponent.model(), trainer(false).object().get<Model>()->model());
    battler().takeTurn();
    // Vigek must fall in this one turn, since Zeve is expected out right after it, with the
    // trainer still standing there.
    ASSERT_TRUE(battler().awaitTurn());
    EXPECT_EQ(the<MoveList_Story>().CurrentEnemyZirvan, "Zeve");
    EXPECT_TRUE(opponent.object().active());
    finishOff();

    meet({"Vigek", 2});
    EXPECT_FALSE(opponent.object().active());
}

TEST_F(BattleTest, AFaintedEnemysPlateStaysOverItsDaisWhileItSinks) {
    enterWith({{"Krufak", 30}});
    face({{"Vigek", 2}, {"Zeve", 2}});
    const CurrentHealth& enemy = *the<Executer>().enemyCH;
    const Vec3 place = enemy.plate->position();
    // With 1 health of 1 left, a single hit makes the enemy faint.
    gauges().enemyHealth.set(1, 1);
    battler().takeTurn();
    awaitText("Enemy Fainted");
    await("the enemy to sink",
          [&] { return enemy.transform().position().y < enemy.origSpot.y - 1; });
    EXPECT_TRUE(shows("Enemy Fainted"));
    EXPECT_EQ(enemy.plate->position(), place);
    finishOff();

    meet({"Vigek", 2});
    // The next battle uses the same enemy object, so the sinking must have been undone: it stands
    // at origSpot again, with its plate in place.
    EXPECT_EQ(&*the<Executer>().enemyCH, &enemy);
    EXPECT_EQ(enemy.transform().position(), enemy.origSpot);
    EXPECT_EQ(enemy.plate->position(), place);
}

}  // namespace
}  // namespace tessaroon
