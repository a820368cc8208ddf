/*
 * Shares jobs among threads through one atomic counter, from which each thread draws its next
 * index.
 */
#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tessaroon {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    constexpr std::size_t mostThreads = 4;
    // hardware_concurrency() may be 0 when unknown; the caller then does all the jobs alone.
    const auto threads =
        std::min<std::size_t>({count, mostThreads, std::thread::hardware_concurrency()});

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < threads) helpers.push_back(std::async(std::launch::async, work));
    work();
    // get() rethrows what a helper's job threw.
    for (auto& helper : helpers) helper.get();
}

std::launch laterWork() {
    return std::launch::async;
}

}  // namespace tessaroon
