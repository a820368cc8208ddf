#pragma once

#include <cstdint>
#include <iterator>

namespace tessaroon {

/// A seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number from `low` up to but not including `high`; `low` if there is none.
    int below(int low, int high) {
        if (high <= low) return low;
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low));
    }

    /// A number from `low` to `high`, both possible.
    float between(float low, float high) {
        constexpr std::uint64_t steps = (1U << 24U) - 1;
        return low + (high - low) * (static_cast<float>(next() & steps) / steps);
    }

    /// One element of a range that is not empty.
    template <class Range>
    auto& pick(Range& range) {
        return *std::next(std::begin(range), below(0, static_cast<int>(std::size(range))));
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t state;
};

}  // namespace tessaroon
