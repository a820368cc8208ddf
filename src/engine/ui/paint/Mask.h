#pragma once

#include <cstdint>
#include <vector>

namespace tessaroon {

/// A picture of how much of each pixel a shape covers, in rows from the top.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    Mask() = default;
    Mask(int columns, int rows)
        : width(columns), height(rows), coverage(static_cast<std::size_t>(columns) * rows) {}

    std::uint8_t& at(int x, int y) { return coverage[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const {
        return coverage[static_cast<std::size_t>(y) * width + x];
    }

    /// Covers a pixel at least that much. One outside the picture is passed over.
    void raise(int x, int y, int amount);

    /// The shape, thicker by `radius` pixels all round.
    Mask grown(float radius) const;
};

/// A square of `2 * half` pixels holding a rounded box whose edge lies `softness` inside the
/// square's and fades over that distance either way. With a `thickness`, only its rim.
Mask roundedBoxMask(int half, float radius, float thickness, float softness);

}  // namespace tessaroon
