#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace tessaroon {

template <class Action>
double millisecondsOf(Action action) {
    const auto began = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
        .count();
}

/// What one frame took, in milliseconds. The processor times say more on a busy machine.
struct FrameCost {
    double wall;
    double mainThread;
    double allThreads;
};

FrameCost costOf(const std::function<void()>& frame);

/// The sample that this share of the samples do not exceed.
double percentile(std::vector<double> samples, double share);

/// The memory that this process holds now, and the most it ever held.
double residentMegabytes();
double peakMegabytes();

}  // namespace tessaroon
