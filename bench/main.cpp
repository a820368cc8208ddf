// Each benchmark is meant to have a process of its own, so that its peak memory is its own: see
// run.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchGame.h"
#include "Measure.h"
#include "base/Content.h"
#include "creatures/Species.h"
#include "render/Model.h"
#include "scene/Codec.h"
#include "scene/Scene.h"
#include "support/Battler.h"

namespace tessaroon {
namespace {

using View = std::optional<Viewpoint>;

std::vector<double> frameTimes(Driver& game, const View& view, int frames) {
    std::vector<double> times(frames);
    for (double& time : times) time = millisecondsOf([&] { game.draw(1, view); });
    return times;
}

/// The game's own view, and the view every way from where each person, creature or prop stands.
std::vector<View> viewsOf(Driver& game) {
    std::vector<View> views{std::nullopt};
    if (!game.context().scene().findTagged("Player")) return views;
    for (const auto& model : game.context().scene().findAll<Model>()) {
        for (const float yaw : {0.F, 60.F, 120.F, 180.F, 240.F, 300.F}) {
            const Vec3 ahead = fromEuler(yaw * axes::up) * axes::forward;
            const Vec3 eye = model->transform().position() + axes::up * 1.6F + ahead;
            views.emplace_back(Viewpoint{eye, eye + ahead});
        }
    }
    return views;
}

/// Of the views with the most triangles and the game's own, the slowest.
View heaviestView(Driver& game) {
    constexpr std::size_t finalists = 8;
    std::vector<std::pair<double, View>> weighed;
    for (const View& view : viewsOf(game)) weighed.emplace_back(game.draw(1, view), view);
    const auto heavierFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(weighed.begin() + 1, weighed.end(), heavierFirst);
    weighed.resize(std::min(weighed.size(), finalists));
    for (auto& [weight, view] : weighed) weight = percentile(frameTimes(game, view, 9), 0.5);
    return std::ranges::min(weighed, heavierFirst).second;
}

void reportFrames(benchmark::State& state, Driver& game, const View& view) {
    constexpr int logicFrames = 600;
    const std::vector<double> times = frameTimes(game, view, 240);
    state.counters["drawMedianMs"] = percentile(times, 0.5);
    state.counters["draw95Ms"] = percentile(times, 0.95);
    state.counters["triangles"] = game.draw(1, view);
    game.stick({0.5, 1});
    state.counters["logicMicroseconds"] =
        1000 * millisecondsOf([&] { game.wait(logicFrames * Driver::frameLength); }) / logicFrames;
    state.counters["peakMB"] = peakMegabytes();
}

void measureScene(benchmark::State& state, const std::string& name) {
    for ([[maybe_unused]] auto once : state) {
        BenchGame game;
        game.draw(1);
        state.counters["loadMs"] = millisecondsOf([&] {
            game.load(name);
            game.draw(1);
        });
        game.wait(2);
        reportFrames(state, game, heaviestView(game));
    }
}

void measureBattle(benchmark::State& state, BiomeType biome) {
    for ([[maybe_unused]] auto once : state) {
        BenchGame game;
        game.load("Outside");
        game.meet("Bedrond", biome);
        reportFrames(state, game, std::nullopt);
    }
}

/// Ten scene changes and a hundred battles.
void playRound(BenchGame& game) {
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
        game.meet(wild[battle % wild.size()], BiomeType::Grass);
        game.draw(1);
        Battler(game).fight();
    }
}

void measureGrowth(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        BenchGame game;
        playRound(game);  // Fills the caches.
        const double before = residentMegabytes();
        for (int round = 0; round < 10; ++round) playRound(game);
        state.counters["growthMB"] = residentMegabytes() - before;
        state.counters["peakMB"] = peakMegabytes();
    }
}

template <class... Arguments>
void enter(const std::string& name, Arguments... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), arguments...)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace tessaroon

int main(int argc, char** argv) {
    using namespace tessaroon;
    using enum BiomeType;
    for (const std::string& scene : Content(defaultContentFolder()).names("scenes")) {
        enter("scene/" + scene, measureScene, scene);
    }
    for (const BiomeType biome : {Grass, Cave, Mountain, TamskGym, NerelleGym}) {
        enter("battle/" + Codec<BiomeType>::write(biome).text(), measureBattle, biome);
    }
    enter("growth", measureGrowth);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
