#include "Measure.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace tessaroon {

namespace {

double statusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakMegabytes() {
    return statusMegabytes("VmHWM:");
}

}  // namespace tessaroon
