/*
 * Works out coverage, from 0 to 255 a pixel, for thickened shapes and rounded boxes. Both start
 * from an empty mask and raise its pixels, so where strokes overlap the greatest value stays,
 * whatever their order.
 */
#include "ui/paint/Mask.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "base/Math.h"

namespace tessaroon {

namespace {
constexpr int full = 255;
}

// The present value is the lower bound, so a pixel at 100 ignores 40 or a negative amount, while
// 300 makes it 255.
void Mask::raise(int x, int y, int amount) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    at(x, y) = static_cast<std::uint8_t>(std::clamp<int>(amount, at(x, y), full));
}

Mask Mask::grown(float radius) const {
    struct Tap {
        int x, y, gain;
    };
    std::vector<Tap> brush;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float spare = radius - glm::length(Vec2(x, y));
            // A full pixel grown by 2.5 gives 255 at distance 2, and 255 - 127 = 128 at distance
            // 3. At a spare of -1 even a full pixel has nothing left to give.
            if (spare > -1) brush.push_back({x, y, static_cast<int>(spare * full)});
        }
    }

    constexpr int faint = 24;  // Growing the faintest fringe would make the edge ragged.
    Mask result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) < faint) continue;
            for (const Tap& tap : brush) result.raise(x + tap.x, y + tap.y, at(x, y) + tap.gain);
        }
    }
    return result;
}

Mask roundedBoxMask(int half, float radius, float thickness, float softness) {
    const auto covered = [softness](float depth) {
        return softness > 0 ? glm::smoothstep(-softness, softness, depth)
                            : std::clamp(depth + 0.5F, 0.0F, 1.0F);
    };
    const auto middle = static_cast<float>(half);
    Mask mask(2 * half, 2 * half);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // Counts from the centre of the corner's circle. With half 16, radius 4 and softness
            // 2, pixel (2, 16) has 3.5 and -9.5 here, so it lies 0.5 inside the edge.
            const Vec2 past = glm::abs(Vec2(x, y) + 0.5F - middle) - (middle - softness - radius);
            const float depth = radius - glm::length(glm::max(past, 0.0F)) -
                                std::min(std::max(past.x, past.y), 0.0F);
            const float hollow = thickness > 0 ? covered(depth - thickness) : 0;
            mask.raise(x, y, static_cast<int>(std::lround((covered(depth) - hollow) * full)));
        }
    }
    return mask;
}

}  // namespace tessaroon
