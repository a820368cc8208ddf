#include <fmt/format.h>

#include "RandomPlayer.h"
#include "base/Content.h"
#include "core/OutdoorScenes.h"
#include "support/RandomTest.h"
#include "support/Referee.h"

namespace tessaroon {
namespace {

/// Rounds of random play under the referee; docs/random-play.md tells how to run many.
class RandomPlay : public RandomTest {
protected:
    /// Every scene, and then those of the story world again and again, where most can go wrong.
    std::vector<std::string> sceneOrder() {
        std::vector<std::string> order = game->game().context().content().names("scenes");
        sceneCount = static_cast<int>(order.size());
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
            while (!context.quitRequested &&
                   (context.clock.realNow() < seconds || (patient && referee.suspicious()))) {
                player.act();
                // A lost battle leads to the menu, from where few ways lead back to the story.
                if (outdoorScene(scene) && !outdoorScene(context.scene().name()))
                    seconds = std::min(seconds, context.clock.realNow() + 45);
                if (watched && random.below(0, 60) == 0) game->draw(1);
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
    double counted = 0;
    std::map<std::string, double> timeIn;
};

TEST_F(RandomPlay, BreaksNoRule) {
    const std::vector<std::string> scenes = sceneOrder();
    const int first = setting("TESSAROON_FIRST_ROUND", 0);
    const int rounds = setting("TESSAROON_ROUNDS", sceneCount);
    const double seconds = 60.0 * setting("TESSAROON_MINUTES", 3);
    for (int round = first; round < first + rounds; ++round)
        playRound(round, scenes.at(round % scenes.size()), seconds);

    for (const auto& [scene, time] : timeIn) fmt::print("{:8.2f} h in {}\n", time / 3600, scene);
    fmt::print("{:8.2f} h in all\n", played / 3600);
}

}  // namespace
}  // namespace tessaroon
