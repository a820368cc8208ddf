/*
 * Proves that the referee notices each kind of foul in the table. For every entry a fresh game is
 * loaded, put under a referee, left alone for a moment and then spoiled. The referee must throw a
 * Foul with the expected words while the game runs on.
 */
#include <array>

#include "battle/Executer.h"
#include "core/Fades.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "support/PlayTest.h"
#include "support/Referee.h"
#include "world/CanvasHolder.h"

namespace tessaroon {
namespace {

/// A way to spoil a game that is under way in "Outside", and the foul that it must lead to.
struct Spoiler {
    // A part of the foul's message is enough, but a different foul that comes first fails the
    // test.
    const char* foul;
    void (*spoil)(Driver& game, Player_Story& player);
};

// The component must exist in the scene, as the result of the search is dereferenced unchecked.
template <class T>
T& the(Driver& game) {
    return *game.context().scene().find<T>();
}

void destroyEvery(Driver& game, const char* component) {
    for (const FoundObject& found : game.find(component)) game.object(found.path).destroy();
}

// The lambdas capture nothing, which lets them turn into the plain function pointers of Spoiler.
const auto spoilers = std::to_array<Spoiler>({
    {"logged", [](Driver&, Player_Story& player) { player.object().send("Fly"); }},
    {"potion is negative", [](Driver& game, Player_Story&) { game.set("wallet", "potion", -1); }},
    {"health is negative",
     [](Driver& game, Player_Story&) { game.set("secure", "KrufakHealth", -1); }},
    {"a gap", [](Driver&, Player_Story& player) { player.RecieveZirvan(3, "Zeve"); }},
    {"repeated", [](Driver&, Player_Story& player) { player.RecieveZirvan(2, "Krufak"); }},
    {"not the one that is saved", [](Driver&, Player_Story& player) { player.Slot[1] = "Zeve"; }},
    {"fallen",
     [](Driver&, Player_Story& player) {
         player.moveTo({9000, -99, 0});
     }},
    {"no ground",
     [](Driver&, Player_Story& player) {
         player.moveTo({9000, 0, 0});
     }},
    {"neither move nor press",
     [](Driver& game, Player_Story&) { the<UIHolder>(game).regScreen->setActive(false); }},
    {"but cannot move", [](Driver&, Player_Story& player) { player.allowWalking(false); }},
    {"no button lets", [](Driver& game, Player_Story&) { the<CanvasHolder>(game).Pause(); }},
    {"no door or battle", [](Driver&, Player_Story& player) { player.claim(); }},
    {"turn back", [](Driver& game, Player_Story&) { the<Executer>(game).turn.begin(); }},
    {"black", [](Driver& game, Player_Story&) { startFadeToBlack(*the<UIHolder>(game).blk, 1s); }},
    {"wedged", [](Driver&, Player_Story&) {}},
    {"cut off",
     [](Driver& game, Player_Story& player) {
         // With these gone the player is moved a little, after a long wait that is itself part of
         // the spoiling, so a foul thrown during it counts too.
         destroyEvery(game, "MovePlayer");
         destroyEvery(game, "CaveTrigger");
         game.wait(150);
         player.moveTo(player.transform().position() + Vec3{0, 0, 3});
     }},
});

using Refereeing = PlayTest;

TEST_F(Refereeing, EveryRuleCanBeBroken) {
    for (const Spoiler& spoiler : spoilers) {
        startAfresh();
        game->set("plain", "Intro", 1);
        // One saved member in the first slot is what the entries for a gap and a repeated member
        // build on.
        game->set("secure", "Slot1", "Krufak");
        game->load("Outside");
        const Referee referee(*game);
        // The unspoiled game must get through this without a foul, which would end the whole test.
        game->wait(2);
        const auto spoilAndWait = [&] {
            spoiler.spoil(*game, the<Player_Story>());
            game->wait(700);
        };
        EXPECT_THAT(spoilAndWait, testing::ThrowsMessage<Foul>(testing::HasSubstr(spoiler.foul)));
    }
}

}  // namespace
}  // namespace tessaroon
