#include "Saving.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Measure.h"
#include "Services.h"
#include "support/TempFolder.h"

namespace tessaroon {

namespace {

/// The time that each commit holds up the frame, with `pause` between commits. With `synced`, it
/// also waits after each until the commit is on the disk, and notes how long that took in all.
std::vector<double> commitTimes(Services& services, std::chrono::milliseconds pause,
                                std::vector<double>* synced = nullptr) {
    constexpr int commits = 100;
    std::vector<double> times;
    for (int commit = 0; commit < commits; ++commit) {
        services.saved.plain.set("PlayerX", static_cast<float>(commit));
        services.saved.secure.set("KrufakHealth", static_cast<float>(commit));
        services.wallet.add("potion", 1);
        times.push_back(millisecondsOf([&] { services.commit(); }));
        if (synced) {
            synced->push_back(times.back() + millisecondsOf([&] { services.saved.settle(); }));
        }
        std::this_thread::sleep_for(pause);
    }
    return times;
}

}  // namespace

void measureCommits(benchmark::State& state) {
    using namespace std::chrono_literals;
    constexpr int keys = 400;
    for ([[maybe_unused]] auto once : state) {
        const TempFolder folder;
        Services services({.saveFolder = folder.path()});
        for (int key = 0; key < keys; ++key) {
            services.saved.secure.set("Species" + std::to_string(key) + "Health", 10.5f);
            services.saved.plain.set("Flag" + std::to_string(key), key);
        }
        services.commit();
        // A battle commits every few frames; a burst commits in frame after frame.
        const std::vector<double> spaced = commitTimes(services, 100ms);
        const std::vector<double> burst = commitTimes(services, 0ms);
        std::vector<double> synced;
        commitTimes(services, 100ms, &synced);
        state.counters["commitMedianMs"] = percentile(spaced, 0.5);
        state.counters["commit95Ms"] = percentile(spaced, 0.95);
        state.counters["commitWorstMs"] = percentile(spaced, 1);
        state.counters["burstMedianMs"] = percentile(burst, 0.5);
        state.counters["syncedMedianMs"] = percentile(synced, 0.5);
        state.counters["synced95Ms"] = percentile(synced, 0.95);
    }
}

}  // namespace tessaroon
