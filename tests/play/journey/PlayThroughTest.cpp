/*
 * Plays the whole story once for each starter and checks what the player has achieved by the end.
 * The route is plain data: one list of steps per outdoor scene, each step naming a Newcomer errand
 * and usually the object it concerns. The test hands these lists in order to travel(), which runs
 * the errands and repeats a stretch after a loss or a retreat. Steps therefore have to stand in an
 * order that can be walked from the last heal onwards, with every goThrough matched by a way out
 * before the next outdoor errand.
 */
#include <fmt/core.h>

#include "creatures/Species.h"
#include "play/journey/Newcomer.h"

namespace tessaroon {
namespace {

// These aliases let a route row read as an errand and a name. A row without a name passes an empty
// string, which leaveRoom, evolve and restartGame ignore, and which makes favour go back to the
// starter.
constexpr auto fightUpTo = &Newcomer::fightUpTo;
constexpr auto hunt = &Newcomer::hunt;
constexpr auto favour = &Newcomer::favour;
constexpr auto goThrough = &Newcomer::goThrough;
constexpr auto leaveRoom = &Newcomer::leaveRoom;
constexpr auto leaveScene = &Newcomer::leaveScene;
constexpr auto meet = &Newcomer::meet;
constexpr auto heal = &Newcomer::heal;
constexpr auto shop = &Newcomer::shop;
constexpr auto useStorage = &Newcomer::useStorage;
constexpr auto evolve = &Newcomer::evolve;
constexpr auto restartGame = &Newcomer::restartGame;

// clang-format off
/// The way through each outdoor scene. Loading a scene brings a creature's values up to its level,
/// so the game is restarted only after a scene's hardest fight.
const std::vector<std::vector<Newcomer::Step>> route = {
    {
        {fightUpTo, "PicnickerMaud"},
        {heal, "Marrowick"}, {shop, "Marrowick"},
        {fightUpTo, "FarmerBrack"}, {hunt, "Zeve"}, {heal, "Marrowick"},
        {fightUpTo, "RangerTeasel"},
        {heal, "BrumholtGorge"}, {shop, "BrumholtGorge"},
        {fightUpTo, "Brenlow1"}, {heal, "BrumholtGorge"},
        {fightUpTo, "HikerDunstan"}, {hunt, "Krezend"},
        {favour, "Krezend"}, {fightUpTo, "CarterGault"}, {favour},
        {heal, "Brumholt"}, {shop, "Brumholt"},
        {goThrough, "RockGymDoor"}, {fightUpTo, "SplitterMarn"}, {leaveRoom},
        {heal, "Brumholt"}, {shop, "Brumholt"},
        {goThrough, "RockGymDoor"}, {fightUpTo, "Tamsk"}, {restartGame}, {leaveRoom},
        {heal, "Brumholt"}, {shop, "Brumholt"},
        {goThrough, "NetherDoor"}, {evolve}, {leaveRoom},
        {meet, "Agent"}, {leaveScene, "ExitTo2"},
    },
    {
        {fightUpTo, "HikerOdo"}, {hunt, "Zaibroth"}, {fightUpTo, "ClimberTilda"},
        {heal, "Route3"}, {fightUpTo, "BoxerGarrow"},
        {goThrough, "FoothillsMouth"}, {fightUpTo, "MinerPetra"}, {goThrough, "CaveNorthMouth"},
        {fightUpTo, "RunnerQuill"}, {hunt, "Borain"}, {fightUpTo, "AnglerWick"},
        {heal, "Ossary"}, {useStorage, "Ossary"}, {shop, "Ossary"}, {evolve},
        {goThrough, "WaterGymDoor"}, {fightUpTo, "DiverSable"}, {leaveRoom},
        {heal, "Ossary"}, {shop, "Ossary"}, {evolve},
        {goThrough, "WaterGymDoor"}, {fightUpTo, "Nerelle"}, {leaveRoom},
        {heal, "Ossary"}, {shop, "Ossary"}, {fightUpTo, "Brenlow2"}, {restartGame},
        {heal, "Ossary"}, {evolve}, {leaveScene, "ExitTo3"},
    },
    {
        {fightUpTo, "HillRunnerKesta"}, {hunt, "Drawiles"}, {fightUpTo, "RangerHollin"},
        {heal, "Route6"}, {shop, "Route6"},
        {fightUpTo, "StormChaserNyle"}, {hunt, "Jigruk"},
        {heal, "Route6"}, {useStorage, "Route6"}, {fightUpTo, "RoadmenderUlf"}, {meet, "Debris"},
        {fightUpTo, "Brenlow3"}, {restartGame}, {leaveScene, "ExitTo4"},
    },
    {
        {heal, "GhostCity"}, {shop, "GhostCity"}, {fightUpTo, "SextonHobb"}, {hunt, "Vabro"},
        {heal, "GhostCity"}, {useStorage, "GhostCity"}, {evolve},
        {goThrough, "TowerDoor"}, {fightUpTo, "ButlerGrimsby"},
        {goThrough, "HallStairsUp"}, {fightUpTo, "ReaderNim"},
        {goThrough, "LibraryStairsUp"}, {fightUpTo, "LanternMakerIlse"},
        {goThrough, "AtticStairsUp"}, {fightUpTo, "Dovrac"}, {restartGame},
        {goThrough, "GalleryStairsDown"}, {goThrough, "AtticStairsDown"},
        {goThrough, "LibraryStairsDown"}, {leaveRoom},
        {heal, "GhostCity"}, {shop, "GhostCity"},
        {fightUpTo, "EarlyBirdLark"}, {leaveScene, "ExitTo5"},
    },
    {
        {fightUpTo, "PainterOchre"},
        {heal, "Olopton"}, {shop, "Olopton"}, {hunt, "Bedrond"},
        {heal, "Olopton"}, {useStorage, "Olopton"},
        {goThrough, "GymDoor"}, {fightUpTo, "ApprenticeClover"}, {leaveRoom},
        {heal, "Olopton"}, {shop, "Olopton"}, {evolve},
        {goThrough, "GymDoor"}, {fightUpTo, "Lunwe"}, {leaveRoom}, {restartGame},
    },
};
// clang-format on

/// The whole game from an empty save. `--gtest_random_seed=N` plays it with other luck.
class PlayThrough : public Newcomer, public testing::WithParamInterface<const char*> {};

TEST_P(PlayThrough, WinsEveryBadgeWithoutGrinding) {
    // The seed has to be in the options before the restart, which begins the game that is then
    // played.
    options.game.seed = GTEST_FLAG_GET(random_seed);
    restart();
    // fightUpTo() skips these names before it compares them with its target. A route step that
    // named one of them would not stop there and would go on to every other trainer in the scene.
    offTheWay = {"LadyAurelie", "CollectorVoss", "CollectorYsolde", "ProspectorBrisa",
                 "AnglerPike"};

    setOut(GetParam());
    // Each scene is a journey of its own, so a loss sends him back no further than the first step
    // of the current list.
    for (const auto& scene : route) travel(scene);

    // Includes the stretches before each restartGame step, whose seconds and battles were carried
    // over.
    const Tally sum = tally();
    fmt::print("{}: {:.0f} minutes of game time, {} wild battles, {} trainer battles, {} losses\n",
               GetParam(), sum.seconds / 60, sum.wildBattles, sum.trainerBattles, sum.losses);
    // Each of these must read exactly 1 in the save, so a badge or a victory that was lost in one
    // of the restarts shows up here too.
    for (const char* feat : {"Badge1", "Badge2", "Badge4", "Brenlow1Beat", "Brenlow2Beat",
                             "Brenlow3Beat", "DovracBeat"}) {
        EXPECT_EQ(number("plain", feat), 1) << feat;
    }
    // Follows the chain of evolutions from the form after the starter until there is no next one.
    // A stored level above 0 for any of them is enough, so it does not matter how far the creature
    // got.
    bool evolved = false;
    for (std::string_view form = findSpecies(GetParam())->evolution.into; !form.empty();
         form = findSpecies(form)->evolution.into) {
        evolved |= number("secure", std::string(form) + "Level") > 0;
    }
    EXPECT_TRUE(evolved);
    // At least one swap from storage must have happened, or the useStorage steps proved nothing.
    EXPECT_GT(sum.creaturesStored, 0);
    // Stricter than the limit in travel(), which gives up at the seventh loss: a run with four
    // losses reaches the end but fails here.
    EXPECT_LE(sum.losses, 3);
}

// The parameter is both the starter chosen in the tutorial and the species whose evolutions are
// followed at the end.
INSTANTIATE_TEST_SUITE_P(Journey, PlayThrough, testing::Values("Kibrevith", "Jawubek", "Krufak"));

}  // namespace
}  // namespace tessaroon
