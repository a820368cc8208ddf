// Each benchmark is meant to have a process of its own, so that its peak memory is its own: see
// run.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchGame.h"
#include "Measure.h"
#include "Saving.h"
#include "Views.h"
#include "base/Content.h"
#include "creatures/Species.h"
#include "support/Battler.h"

namespace tessaroon {
namespace {

constexpr int steadyFrames = 240;

/// Draws a frame from each of the views.
void reportFrames(benchmark::State& state, Driver& game, const std::vector<Outlook>& views) {
    // There must be at least one view, since percentile needs a sample.
    std::vector<double> wall;
    std::vector<double> mainThread;
    std::vector<double> allThreads;
    int triangles = 0;
    for (const Outlook& view : views) {
        const FrameCost cost = costOf([&] { triangles = std::max(triangles, game.draw(1, view)); });
        wall.push_back(cost.wall);
        mainThread.push_back(cost.mainThread);
        allThreads.push_back(cost.allThreads);
    }
    state.counters["drawMedianMs"] = percentile(wall, 0.5);
    state.counters["draw95Ms"] = percentile(wall, 0.95);
    state.counters["drawWorstMs"] = percentile(wall, 1);
    state.counters["mainCpuMs"] = percentile(mainThread, 0.5);
    state.counters["mainCpuWorstMs"] = percentile(mainThread, 1);
    state.counters["allCpuMs"] = percentile(allThreads, 0.5);
    state.counters["triangles"] = triangles;
    state.counters["peakMB"] = peakMegabytes();
}

// With no view given, the game's own is drawn.
void reportSteadyView(benchmark::State& state, Driver& game, const Outlook& view = {}) {
    constexpr int logicFrames = 600;
    // Drawn outside the measurement, so that what only a first frame from this view costs stays
    // out of it.
    game.draw(1, view);
    reportFrames(state, game, std::vector(steadyFrames, view));
    game.stick({0.5, 1});
    const FrameCost logic = costOf([&] { game.wait(logicFrames * Driver::frameLength); });
    // The cost is in milliseconds for all 600 frames: 300 ms would give 1000 × 300 / 600 = 500
    // microseconds a frame.
    state.counters["logicMicroseconds"] = 1000 * logic.mainThread / logicFrames;
}

/// From the title, as a player comes. The load counts up to the scene's first finished picture.
FrameCost enterScene(Driver& game, const std::string& name) {
    // Not timed, so that what only the game's very first picture costs is not counted as loading.
    game.draw(1);
    const FrameCost load = costOf([&] {
        game.load(name);
        game.draw(1);
    });
    // Comes after the load has been measured: the scene plays on for two seconds before its frames
    // are judged.
    game.wait(2);
    return load;
}

void measureScene(benchmark::State& state, BenchGame& game, const std::string& name) {
    const FrameCost load = enterScene(game, name);
    state.counters["loadMs"] = load.wall;
    state.counters["loadCpuMs"] = load.mainThread;
    // The search for the view draws many frames that are in none of the draw times, but peakMB
    // covers them too, as it is the peak of the whole process.
    reportSteadyView(state, game, heaviestView(game));
}

void measureTour(benchmark::State& state, BenchGame& game, const std::string& name) {
    constexpr int halfAMinute = 1800;
    enterScene(game, name);
    reportFrames(state, game, tourOf(game, halfAMinute));
}

/// The frames in which it opens count too.
void measurePanel(benchmark::State& state, BenchGame& game, const std::string& name) {
    enterScene(game, "Outside");
    game.draw(1);
    game.tap("Story/StoryDisplay/Hud/Menus/" + name);
    // No draw comes between the tap and the first sample, which is how the opening gets into the
    // figures. The outlooks are empty, so each frame shows the game's own view.
    reportFrames(state, game, std::vector<Outlook>(steadyFrames));
}

void measureBattle(benchmark::State& state, BenchGame& game, const std::string& place) {
    enterScene(game, "Outside");
    // Needs the story scene entered above, since meet looks up the player in it. It returns at the
    // first turn and no move is chosen here, so the frames show a battle that waits.
    game.meet("Bedrond", place);
    reportSteadyView(state, game);
}

/// The sandbox after ten minutes of a ball every 0.4 s: the logic of a frame, and the balls about.
void measureThrowing(benchmark::State& state, BenchGame& game) {
    constexpr int throwsAMinute = 150;
    constexpr int framesAThrow = 24;  // The tap takes one more.
    const auto throwFor = [&](int minutes) {
        for (int ball = 0; ball < minutes * throwsAMinute; ++ball) {
            game.tap("Hud/Throw");
            game.wait(framesAThrow * Driver::frameLength);
        }
    };
    enterScene(game, "Brikvale");
    // Not timed: these 1500 throws only bring the sandbox to the state in which the next minute is
    // measured.
    throwFor(10);
    const FrameCost logic = costOf([&] { throwFor(1); });
    // Divides by the frames of that one minute, 150 × 25 = 3750, counting the extra frame of each
    // tap.
    state.counters["logicMicroseconds"] =
        1000 * logic.mainThread / (throwsAMinute * (framesAThrow + 1));
    // Counted after the timed minute as well, so after 1650 throws in all.
    state.counters["balls"] = static_cast<double>(game.find("Capsora").size());
}

/// Ten scene changes and a hundred battles.
void playRound(BenchGame& game) {
    // The list must end in a story scene, because the battles below take place in the last one
    // loaded.
    for (const char* scene : {"One", "Tutorial", "Brikvale", "VdrlDrag", "One", "Outside5",
                              "Outside4", "Outside3", "Outside2", "Outside"}) {
        game.load(scene);
        game.draw(2);
    }
    std::vector<std::string> wild;
    for (const Species& species : allSpecies()) {
        if (species.can(Species::Wild)) wild.emplace_back(species.name);
    }
    for (std::size_t battle = 0; battle < 100; ++battle) {
        // Goes through the wild species in turn and starts over: with 40 of them, battle 40 meets
        // the first again. At least one species must be wild.
        game.meet(wild[battle % wild.size()], "Route1");
        game.draw(1);
        Battler(game).fight();
    }
}

// Rounds add up, as each call goes on with the same game and the process keeps what earlier rounds
// left behind.
double residentAfterRounds(BenchGame& game, int rounds) {
    while (rounds-- > 0) playRound(game);
    return residentMegabytes();
}

void measureGrowth(benchmark::State& state, BenchGame& game) {
    // Caches and the heap itself are still filling in the second round.
    const double atFirst = residentAfterRounds(game, 1);
    const double settled = residentAfterRounds(game, 1);
    state.counters["secondRoundMB"] = settled - atFirst;
    // The growth over ten rounds together, not for each: from 500 MB settled to 530 MB gives 30,
    // or 3 a round. It is negative if memory was given back.
    state.counters["growthMB"] = residentAfterRounds(game, 10) - settled;
    state.counters["peakMB"] = peakMegabytes();
}

/// Registers a benchmark that is run once, on a fresh game.
template <class Measure, class... Arguments>
void enter(const std::string& name, Measure measure, Arguments... arguments) {
    // Captures by copy, because the benchmark runs only after this function has returned and its
    // arguments are gone.
    const auto run = [=](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state) {
            // Built and destroyed inside the loop, so the library's own time includes starting and
            // closing the game. The counters hold the finer figures.
            BenchGame game;
            measure(state, game, arguments...);
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace tessaroon

// Registers everything first and runs it afterwards, so that a filter on the command line can
// choose by name, such as all of "tour/". Benchmarks run together share one process, and then
// peakMB includes those that ran before.
int main(int argc, char** argv) {
    using namespace tessaroon;
    // Takes the scenes from the content folder, so a new scene is measured without a change here.
    for (const std::string& scene : Content(defaultContentFolder()).names("scenes")) {
        enter("scene/" + scene, measureScene, scene);
    }
    for (const std::string scene : {"Outside", "Outside2", "Outside3", "Outside4", "Outside5"}) {
        enter("tour/" + scene, measureTour, scene);
    }
    for (const std::string panel : {"Party", "Store", "Bag"})
        enter("panel/" + panel, measurePanel, panel);
    // An area of each arena.
    for (const std::string place :
         {"Route1", "MarrowickForest", "Route4", "Route7", "Route6", "Cave", "GhostCity", "Route8",
          "VandrelTower", "RockGym", "WaterGym", "GrassGym"}) {
        enter("battle/" + place, measureBattle, place);
    }
    enter("sandbox/throwing", measureThrowing);
    enter("growth", measureGrowth);
    benchmark::RegisterBenchmark("save/commit", measureCommits)->Iterations(1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
