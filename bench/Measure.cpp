/*
 * Measures the time of a frame and the memory of the process, from the system's clocks and Linux's
 * status file.
 */
#include "Measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

double statusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) continue;
    // Stays 0 if the label is not found, as the stream has then failed.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

FrameCost costOf(const std::function<void()>& frame) {
    const double mainBefore = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const double allBefore = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const double wall = millisecondsOf(frame);
    return {wall, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - mainBefore,
            millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allBefore};
}

double percentile(std::vector<double> samples, double share) {
    ranges::sort(samples);
    // Cuts the index down to a whole number: of 240 samples, share 0.95 gives 227.05 and so index
    // 227, and share 1 the last. There must be at least one sample.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

}  // namespace tessaroon
