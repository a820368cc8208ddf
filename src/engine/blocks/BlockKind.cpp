/*
 * Paints block textures from recipes and finds the outline around the part of a texture that
 * shows. For painting, each pixel gets a symbol from the recipe's rows or its noise, and the
 * symbol becomes a colour and then bytes. For the outline, the corners of the texels that show are
 * wrapped in a convex hull, which is cut to four corners at most and scaled to fractions of the
 * side.
 */
#include "blocks/BlockKind.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/vector_int2.hpp>
#include <limits>

#include "base/Content.h"
#include "base/Ranges.h"
#include "blocks/BlockNoise.h"
#include "render/Gl.h"

namespace tessaroon {

namespace {

/// Digit 5 is the colour itself. Lower ones are darker and cooler, higher ones lighter and warmer.
Vec4 shadeOf(Color color, char digit) {
    // For '7' the first three channels rise by 0.11, 0.1 and 0.05; for '3' they are multiplied by
    // 0.85, 0.876 and 0.92. Alpha stays as it is, and toTexel() clamps what goes past 1.
    const auto steps = static_cast<float>(digit - '5');
    if (steps > 0) return color.channels() + steps * Vec4{0.055F, 0.05F, 0.025F, 0};
    return color.channels() * (1.0F + steps * Vec4{0.075F, 0.062F, 0.04F, 0});
}

/// The recipe's character for a pixel. Short rows, and few rows, repeat.
char symbolAt(const Node& recipe, int x, int y) {
    const auto& rows = recipe["rows"].items();
    if (!rows.empty()) {
        const Node& row = rows[y % rows.size()];
        if (row.text().empty()) row.fail("a row of pixels is empty");
        const char symbol = row.text()[x % row.text().size()];
        // A '?' leaves this one pixel to the noise.
        if (symbol != '?') return symbol;
    }
    const std::string choices = recipe["noise"].textOr("5");
    const Vec2 grain = recipe["grain"] ? recipe["grain"].vec2() : Vec2{1};
    // A grain of at least 1 also keeps the divisions below from dividing by zero. With a grain of
    // 2, pixels 0 and 1 share one draw.
    if (choices.empty() || grain.x < 1 || grain.y < 1) recipe.fail("the noise has nothing to draw");
    return choices[BlockNoise(3).pick(x / static_cast<int>(grain.x), y / static_cast<int>(grain.y),
                                      choices.size())];
}

/// The program leaves out texels below half alpha.
constexpr std::uint8_t shownAlpha = 128;
/// As many as the whole quad's: more would cut a few more pixels, but the vertices and triangles
/// that they add cost as much as those pixels do.
constexpr std::size_t outlineCorners = 4;

/// The corners of every texel that shows at some mipmap, in texels of the full-size picture.
std::vector<glm::ivec2> shownCorners(const BlockTexture& texture) {
    std::vector<glm::u8vec4> level;
    for (const BlockTexel& texel : texture) {
        level.emplace_back(texel[0], texel[1], texel[2], texel[3]);
    }
    std::vector<glm::ivec2> corners;
    // Each round halves the picture and doubles what a texel covers: at scale 4, texel 1 reaches
    // from 4 to 8. The corners line up with the full-size picture only if its side is a power of
    // two.
    for (int side = blockTextureSize, scale = 1;; side /= 2, scale *= 2) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (level[y * side + x].a < shownAlpha) continue;
                for (const glm::ivec2 corner : {glm::ivec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    corners.push_back((glm::ivec2{x, y} + corner) * scale);
                }
            }
        }
        if (side == 1) return corners;
        level = gl::halved(level.data(), {side, side}, {side / 2, side / 2});
    }
}

template <class Point>
auto cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Turns one way all round.
std::vector<Vec2> convexHull(std::vector<glm::ivec2> points) {
    const auto before = [](glm::ivec2 a, glm::ivec2 b) {
        return std::pair{a.x, a.y} < std::pair{b.x, b.y};
    };
    ranges::sort(points, before);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // One texel that shows already gives four points, so this means that nothing shows.
    if (points.size() < 3) return {};
    std::vector<glm::ivec2> hull;
    const auto addChain = [&](auto first, auto last) {
        const std::size_t start = hull.size();
        for (auto point = first; point != last; ++point) {
            // Drops the last point while it makes no strict turn, so points along a straight edge
            // go too. `start` protects the chain already finished.
            while (hull.size() >= start + 2 &&
                   cross(hull.back() - hull[hull.size() - 2], *point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(*point);
        }
        // The last point of a chain is the first of the other, and would otherwise appear twice.
        hull.pop_back();
    };
    addChain(points.begin(), points.end());
    addChain(points.rbegin(), points.rend());
    return {hull.begin(), hull.end()};
}

// Turns the same way as convexHull(). An empty polygon would leave the infinities in place.
std::vector<Vec2> boxAround(const std::vector<Vec2>& polygon) {
    Vec2 low{std::numeric_limits<float>::infinity()};
    Vec2 high{-low};
    for (const Vec2 corner : polygon) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// The shoelace formula. A square of side 2 at the origin sums to 8, hence an area of 4; the sign
// only tells which way it turns.
float areaOf(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return std::abs(twice) / 2;
}

/// Drops an edge by drawing out the two beside it until they meet, where that adds least, until
/// few enough corners are left, or else takes the box around it.
void simplify(std::vector<Vec2>& polygon, float side) {
    while (polygon.size() > outlineCorners) {
        const std::size_t count = polygon.size();
        float leastAdded = std::numeric_limits<float>::infinity();
        std::size_t dropped = count;
        Vec2 meeting{};
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = polygon[(i + count - 1) % count];
            const Vec2 b = polygon[i];
            const Vec2 c = polygon[(i + 1) % count];
            const Vec2 d = polygon[(i + 2) % count];
            // The edge to drop runs from b to c. The lines a-b and d-c are drawn out to their
            // meeting point; near 0 they are parallel and have none.
            const float turn = cross(b - a, c - d);
            if (std::abs(turn) < 1e-6F) continue;
            const float along = cross(d - a, c - d) / turn;
            const float back = cross(d - a, b - a) / turn;
            const Vec2 point = a + (b - a) * along;
            const bool inside = ranges::all_of(std::array{point.x, point.y}, [&](float value) {
                return value >= -1e-3F && value <= side + 1e-3F;
            });
            // The triangle gained. With a (0, 0), b (6, 0), c (8, 2) and d (8, 8) the lines meet
            // at (8, 0), `along` and `back` are both 4/3, and the triangle measures 2.
            const float added = std::abs(cross(point - b, c - b)) / 2;
            // Below 1 the lines would meet before b or c, which would cut into the polygon instead
            // of enclosing it.
            if (along < 1 || back < 1 || !inside || added >= leastAdded) continue;
            leastAdded = added;
            dropped = i;
            meeting = glm::clamp(point, 0.0F, side);
        }
        if (dropped == count) {
            polygon = boxAround(polygon);
            return;
        }
        polygon[dropped] = meeting;
        // b has moved to the meeting point, so c goes. The remainder matters when b is the last
        // corner and c the first.
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((dropped + 1) % count));
    }
}

}  // namespace

std::vector<Vec2> outlineOf(const BlockTexture& texture) {
    constexpr auto side = static_cast<float>(blockTextureSize);
    std::vector<Vec2> outline = convexHull(shownCorners(texture));
    if (outline.empty()) return outline;
    const std::vector<Vec2> box = boxAround(outline);
    simplify(outline, side);
    // Four slanted sides can enclose more than the upright box does, so the smaller one wins.
    if (areaOf(box) < areaOf(outline)) outline = box;
    for (Vec2& corner : outline) corner /= side;
    return outline;
}

BlockTexel toTexel(Vec4 channels) {
    const auto byte = [](float value) {
        // Clamped first, because converting a float outside the byte's range is undefined. The
        // fraction is cut off: 0.5 gives 127.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255);
    };
    return {byte(channels.x), byte(channels.y), byte(channels.z), byte(channels.w)};
}

BlockTexture paintBlockTexture(const Node& recipe, Color color, Content& content) {
    // At least 1, as pixels are divided by it. A zoom of 2 spreads each symbol over two by two
    // texels.
    const int zoom = std::max(1, recipe["zoom"].integerOr(1));
    const auto colorOf = [&](char symbol) {
        // Digits and '.' are settled before the recipe's colors are looked at, so an entry under
        // such a name has no effect.
        if (symbol >= '0' && symbol <= '9') return shadeOf(color, symbol);
        if (symbol == '.') return color.withAlpha(0).channels();
        const Node& named = recipe["colors"][std::string(1, symbol)];
        if (!named) recipe.fail(fmt::format("the pixel '{}' is not among the colors", symbol));
        return content.color(named).channels();
    };
    BlockTexture texture;
    for (int y = 0; y < blockTextureSize; ++y) {
        for (int x = 0; x < blockTextureSize; ++x) {
            texture[y * blockTextureSize + x] =
                toTexel(colorOf(symbolAt(recipe, x / zoom, y / zoom)));
        }
    }
    return texture;
}

}  // namespace tessaroon
