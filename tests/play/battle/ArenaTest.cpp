#include "battle/Biomes.h"
#include "blocks/BlockMap.h"
#include "render/Atmosphere.h"
#include "support/BattleTest.h"

namespace tessaroon {
namespace {

struct Stage {
    std::string place;  ///< The area that the player last entered.
    BiomeType biome;
    std::string map;      ///< Of the arena's scenery.
    std::string horizon;  ///< The mood whose sky the arena has; empty for the arena's own.
};

TEST_F(BattleTest, AnAreaChoosesItsArenaAndLendsItItsLight) {
    enterWith({{"Krufak", 30}});
    const std::vector<Stage> stages{
        {"Route1", BiomeType::Grass, "GladeArena", "Day"},
        {"Route2", BiomeType::Grass, "GladeArena", "Morning"},
        {"Route4", BiomeType::Water, "LakeArena", "Day"},
        {"Route7", BiomeType::Grass, "CoveArena", "Lagoon"},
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

}  // namespace
}  // namespace tessaroon
