#pragma once

#include <cmath>
#include <cstdint>

namespace tessaroon {

/// Chance that depends only on a place, so that a map always comes out the same.
class BlockNoise {
public:
    explicit BlockNoise(int salt) : seed(static_cast<std::uint32_t>(salt)) {}

    /// In [0, 1), and unrelated to its neighbours.
    float at(int x, int z) const {
        std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U +
                             static_cast<std::uint32_t>(z) * 0x85ebca77U + seed * 0xc2b2ae3dU;
        bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
        bits = (bits ^ bits >> 12) * 0x297a2d39U;
        return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
    }

    /// One of `count` choices.
    int pick(int x, int z, std::size_t count) const {
        return static_cast<int>(at(x, z) * static_cast<float>(count));
    }

    /// In [-1, 1], with hills about `size` apart.
    float smooth(float x, float z, float size) const {
        const int left = static_cast<int>(std::floor(x / size));
        const int near = static_cast<int>(std::floor(z / size));
        const float u = ease(x / size - static_cast<float>(left));
        const float v = ease(z / size - static_cast<float>(near));
        const auto along = [&](int row) { return at(left, row) * (1 - u) + at(left + 1, row) * u; };
        return (along(near) * (1 - v) + along(near + 1) * v) * 2 - 1;
    }

private:
    static float ease(float share) { return share * share * (3 - 2 * share); }

    std::uint32_t seed;
};

}  // namespace tessaroon
