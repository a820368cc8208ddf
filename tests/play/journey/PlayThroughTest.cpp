#include <fmt/core.h>

#include "creatures/Species.h"
#include "play/journey/Newcomer.h"

namespace tessaroon {
namespace {

constexpr auto fightUpTo = &Newcomer::fightUpTo;
constexpr auto hunt = &Newcomer::hunt;
constexpr auto goThrough = &Newcomer::goThrough;
constexpr auto leaveRoom = &Newcomer::leaveRoom;
constexpr auto leaveScene = &Newcomer::leaveScene;
constexpr auto heal = &Newcomer::heal;
constexpr auto shop = &Newcomer::shop;
constexpr auto orderPotions = &Newcomer::orderPotions;
constexpr auto useStorage = &Newcomer::useStorage;
constexpr auto evolve = &Newcomer::evolve;
constexpr auto restartGame = &Newcomer::restartGame;

// clang-format off
/// The way through each outdoor scene; a line for each area.
const std::vector<std::vector<Newcomer::Step>> route = {
    {
        {fightUpTo, "PicnickerMaud"},
        {heal}, {shop}, {restartGame},
        {fightUpTo, "FarmerBrack"}, {hunt, "Zeve"}, {heal}, {fightUpTo, "BirderFinch"},
        {fightUpTo, "RangerTeasel"},
        {heal}, {shop}, {fightUpTo, "HikerDunstan"}, {hunt, "Krezend"}, {fightUpTo, "CarterGault"},
        {heal}, {shop},
        {goThrough, "RockGymDoor"}, {fightUpTo, "SplitterMarn"}, {leaveRoom}, {heal}, {shop},
        {goThrough, "RockGymDoor"}, {restartGame}, {fightUpTo, "Tamsk"}, {leaveRoom}, {heal}, {shop},
        {leaveScene, "ExitTo2"},
    },
    {
        {fightUpTo, "HikerOdo"}, {hunt, "Zaibroth"}, {fightUpTo, "ClimberTilda"}, {heal},
        {fightUpTo, "BoxerGarrow"}, {orderPotions},
        {goThrough, "FoothillsMouth"}, {fightUpTo, "MinerPetra"}, {restartGame}, {goThrough, "CaveNorthMouth"},
        {fightUpTo, "RunnerQuill"}, {hunt, "Habeth"}, {fightUpTo, "AnglerWick"},
        {heal}, {useStorage}, {shop}, {evolve},
        {goThrough, "WaterGymDoor"}, {fightUpTo, "DiverSable"}, {leaveRoom}, {heal}, {shop},
        {goThrough, "WaterGymDoor"}, {fightUpTo, "Nerelle"}, {leaveRoom}, {heal}, {shop},
        {fightUpTo, "Brenlow2"}, {heal}, {leaveScene, "ExitTo3"},
    },
    {
        {restartGame}, {fightUpTo, "HillRunnerKesta"}, {hunt, "Drawiles"}, {fightUpTo, "RangerHollin"},
        {heal}, {useStorage}, {shop}, {fightUpTo, "RoadmenderUlf"},
        {fightUpTo, "Brenlow3"}, {leaveScene, "ExitTo4"},
    },
    {
        {heal}, {shop}, {fightUpTo, "SextonHobb"}, {hunt, "Vabro"}, {heal}, {useStorage},
        {goThrough, "TowerDoor"}, {fightUpTo, "ButlerGrimsby"},
        {goThrough, "HallStairsUp"}, {fightUpTo, "ReaderNim"},
        {goThrough, "LibraryStairsUp"}, {fightUpTo, "LanternMakerIlse"},
        {goThrough, "AtticStairsUp"}, {fightUpTo, "Dovrac"}, {restartGame},
        {goThrough, "GalleryStairsDown"}, {goThrough, "AtticStairsDown"}, {goThrough, "LibraryStairsDown"},
        {leaveRoom}, {heal}, {shop},
        {fightUpTo, "EarlyBirdLark"}, {leaveScene, "ExitTo5"},
    },
    {
        {fightUpTo, "MillerGrist"}, {hunt, "Bedrond"}, {fightUpTo, "PainterOchre"},
        {heal}, {useStorage}, {shop}, {evolve},
        {goThrough, "GymDoor"}, {fightUpTo, "ApprenticeClover"}, {leaveRoom}, {heal}, {shop}, {evolve},
        {goThrough, "GymDoor"}, {fightUpTo, "Lunwe"}, {leaveRoom}, {restartGame},
    },
};
// clang-format on

/// The whole game from an empty save. `--gtest_random_seed=N` plays it with other luck.
class PlayThrough : public Newcomer, public testing::WithParamInterface<const char*> {};

TEST_P(PlayThrough, WinsEveryBadgeWithoutGrinding) {
    options.game.seed = GTEST_FLAG_GET(random_seed);
    restart();
    offTheWay = {"LadyAurelie", "CollectorVoss", "CollectorYsolde", "ProspectorBrisa", "AnglerCorm"};

    setOut(GetParam());
    for (const auto& scene : route) travel(scene);

    const Tally sum = tally();
    fmt::print("{}: {:.0f} minutes of game time, {} wild battles, {} trainer battles, {} losses\n",
               GetParam(), sum.seconds / 60, sum.wildBattles, sum.trainerBattles, sum.losses);
    for (const char* feat : {"Badge1", "Badge2", "Badge4", "Brenlow1Beat", "Brenlow2Beat",
                             "Brenlow3Beat", "DovracBeat"}) {
        EXPECT_EQ(number("plain", feat), 1) << feat;
    }
    EXPECT_GT(number("secure", std::string(findSpecies(GetParam())->evolution.into) + "Level"), 0);
    EXPECT_GT(sum.creaturesStored, 0);
    EXPECT_LE(sum.losses, 3);
}

INSTANTIATE_TEST_SUITE_P(Journey, PlayThrough, testing::Values("Kibrevith", "Jawubek", "Krufak"));

}  // namespace
}  // namespace tessaroon
