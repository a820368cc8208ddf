/*
 * Lets a random player loose on the game while a Referee watches, and reports a broken rule that
 * arrives as an exception. The number of a round picks its scene; playRound() fills the round with
 * runs of playOnce(), restarting the game with a new seed between them, until the time is used up
 * or a foul ends it. The second test goes the other way: it spoils a sound game in one way at a
 * time and expects the referee to throw the matching foul.
 */
#include <fmt/format.h>

#include "RandomPlayer.h"
#include "base/Content.h"
#include "battle/Executer.h"
#include "core/Fades.h"
#include "core/OutdoorScenes.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "support/RandomTest.h"
#include "support/Referee.h"
#include "world/CanvasHolder.h"

namespace tessaroon {
namespace {

/// Rounds of random play under the referee; docs/random-play.md tells how to run many.
class RandomPlay : public RandomTest {
protected:
    /// Every scene, and then those of the story world again and again, where most can go wrong.
    std::vector<std::string> sceneOrder() {
        std::vector<std::string> order = game->game().context().content().names("scenes");
        sceneCount = static_cast<int>(order.size());
        // extra % 5 + 1 runs through 1 to 5, so each of these five scenes comes five times more.
        // sceneCount leaves them out, so the default rounds, counted from 0, end before them.
        for (int extra = 0; extra < 25; ++extra)
            order.emplace_back(outdoorScene(extra % 5 + 1)->name);
        return order;
    }

    void playRound(int round, const std::string& scene, double seconds) {
        beginRound(round);
        fmt::print("round {}: {}, {} save\n", round, scene, saveKind);
        std::fflush(stdout);  // A crash must not take the round's number with it.
        const double end = played + seconds;
        for (bool first = true; played < end; first = false) {
            const bool boots = !first && random.below(0, 3) == 0;
            if (!playOnce(boots ? "" : scene,
                          std::min<double>(end - played, random.between(20, 600))))
                return;
            options.game.seed = random.below(0, 1'000'000);
            restart();
        }
    }

    /// From one start of the game to its end; false after a foul.
    bool playOnce(const std::string& scene, double seconds) {
        RandomPlayer player(*game, random.below(0, 1'000'000));
        const Referee referee(*game);
        const Context& context = game->game().context();
        // Some runs end in the midst of anything; the others see through what may be a dead end.
        const bool patient = random.below(0, 2) == 0;
        const bool watched = random.below(0, 8) == 0;
        try {
            game->load(scene);
            // A patient run goes on past its seconds while the referee is suspicious, until the
            // doubt clears or becomes a foul. The limit may also shrink below: leaving the story
            // at 100 sets it to 145, and a later pass cannot raise it again.
            while (!context.quitRequested &&
                   (context.clock.realNow() < seconds || (patient && referee.suspicious()))) {
                player.act();
                // A lost battle leads to the menu, from where few ways lead back to the story.
                if (outdoorScene(scene) && !outdoorScene(context.scene().name()))
                    seconds = std::min(seconds, context.clock.realNow() + 45);
                if (watched && random.below(0, 60) == 0) game->draw(1);
                // Books the time since the last pass to the scene that is now current: with
                // counted at 10 and the clock at 10.5, the scene gets 0.5 and counted becomes
                // 10.5.
                const double now = context.clock.realNow();
                timeIn[context.scene().name()] += now - std::exchange(counted, now);
            }
        } catch (const std::exception& foul) {
            report(foul.what(), player);
            return false;
        }
        played += std::exchange(counted, 0);
        return true;
    }

    void report(const std::string& foul, const RandomPlayer& player) {
        const GameState state = game->state();
        const Vec3 at = state.player.value_or(Vec3{0});
        ADD_FAILURE() << fmt::format("{}\nin {} at [{:.1f}, {:.1f}, {:.1f}], showing: {}\n{}", foul,
                                     state.scene, at.x, at.y, at.z, fmt::join(state.texts, " | "),
                                     fmt::join(player.diary(), "\n"));
        counted = 0;
    }

    int sceneCount = 0;
    double played = 0;
    // Seconds of the present run that are already booked in timeIn; back to zero between runs,
    // because the clock starts again too.
    double counted = 0;
    std::map<std::string, double> timeIn;
};

TEST_F(RandomPlay, BreaksNoRule) {
    const std::vector<std::string> scenes = sceneOrder();
    const int first = setting("TESSAROON_FIRST_ROUND", 0);
    // sceneOrder() must have run before this, as it sets sceneCount.
    const int rounds = setting("TESSAROON_ROUNDS", sceneCount);
    const double seconds = 60.0 * setting("TESSAROON_MINUTES", 3);
    for (int round = first; round < first + rounds; ++round)
        playRound(round, scenes.at(round % scenes.size()), seconds);

    for (const auto& [scene, time] : timeIn) fmt::print("{:8.2f} h in {}\n", time / 3600, scene);
    fmt::print("{:8.2f} h in all\n", played / 3600);
}

/// A way to spoil a game that is under way in "Outside", and the foul that it must lead to.
struct Spoiler {
    const char* foul;
    void (*spoil)(Driver& game, Player_Story& player);
};

template <class T>
T& the(Driver& game) {
    return *game.context().scene().find<T>();
}

void destroyEvery(Driver& game, const char* component) {
    for (const FoundObject& found : game.find(component)) game.object(found.path).destroy();
}

// The game begins with Krufak in slot 1 only: filling slot 3 leaves a gap at 2, a second Krufak is
// a repeat, and Zeve in Slot[1] differs from the save. The wedged entry does nothing, since
// standing still for long enough is a foul by itself.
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
         destroyEvery(game, "MovePlayer");
         destroyEvery(game, "CaveTrigger");
         // The step after 150 seconds shows a player who can still move, so the foul is the lack
         // of a way out and not being wedged.
         game.wait(150);
         player.moveTo(player.transform().position() + Vec3{0, 0, 3});
     }},
});

using Refereeing = PlayTest;

TEST_F(Refereeing, EveryRuleCanBeBroken) {
    for (const Spoiler& spoiler : spoilers) {
        startAfresh();
        game->set("plain", "Intro", 1);
        game->set("secure", "Slot1", "Krufak");
        game->load("Outside");
        const Referee referee(*game);
        // Two seconds without a foul show that the game was sound before it is spoiled; a foul
        // here would escape the check below and fail the test.
        game->wait(2);
        const auto spoilAndWait = [&] {
            // The spoiling belongs inside the check because a spoiler may itself wait, and a foul
            // can come during that wait.
            spoiler.spoil(*game, the<Player_Story>());
            game->wait(700);
        };
        EXPECT_THAT(spoilAndWait, testing::ThrowsMessage<Foul>(testing::HasSubstr(spoiler.foul)));
    }
}

}  // namespace
}  // namespace tessaroon
