#include "ui/paint/Painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>

#include "ui/paint/Mask.h"

namespace tessaroon {

namespace {

/// In pixels. Larger corners are stretched from a mask of this size.
constexpr float largestCorner = 256;

/// The part of a convex polygon on the inner side of a line.
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, Vec3 side) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(Vec3(from, 1), side);
        const float toDepth = glm::dot(Vec3(to, 1), side);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            kept.push_back(blend(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

gl::Texture whiteTexture(const Mask& mask) {
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t amount : mask.coverage) pixels.insert(pixels.end(), 4, amount);
    return {{mask.width, mask.height}, pixels.data()};
}

}  // namespace

void Painter::moveTo(const Placement& placement, const Mat4& canvasToClip) {
    place = placement;
    toClip = canvasToClip * placement.toCanvas;
    limits.clear();
}

void Painter::picture(const Area& area, const gl::Texture* texture, Shading shading,
                      const Area& uv) {
    if (area.isEmpty()) return;
    std::vector<Vec2> polygon{area.low, area.at({0, 1}), area.high, area.at({1, 0})};
    for (const Vec3 side : limits) polygon = clipped(polygon, side);

    std::vector<Batch::Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const Vec2 point : polygon) {
        const Vec2 shares = (point - area.low) / area.size();
        const Color color = blend(shading.bottom, shading.top, shares.y);
        const float alpha = std::clamp(color.a * place.opacity, 0.0F, 1.0F);
        vertices.push_back(
            {toClip * Vec4(point, 0, 1), uv.at(shares), color.withAlpha(1).channels() * alpha});
    }
    batch.add(vertices, texture, place.dull);
}

// The box is cut into nine: the corners come from a mask, and the edges stretch its middle.
void Painter::box(BoxShape shape, Shading shading) {
    if (shape.area.isEmpty()) return;
    if (shape.radius + shape.rim + shape.softness <= 0)
        return picture(shape.area, nullptr, shading);

    if (!isUpright()) shape.softness = std::max(shape.softness, 1 / place.density);
    const Area area = onWholePixels(shape.area.inset(Vec2{-shape.softness}));
    if (area.isEmpty()) return;
    const float room = std::min(area.size().x, area.size().y) / 2;
    const float radius = std::clamp(shape.radius, 0.0F, std::max(0.0F, room - shape.softness));
    const float corner = std::min(
        room, std::max({radius, shape.rim, shape.softness}) + shape.softness + 1 / place.density);

    const float half = std::clamp(std::round(corner * place.density), 1.0F, largestCorner);
    const Vec3 pixels =
        glm::round(Vec3(radius, shape.rim, shape.softness) * (2 * half / corner)) / 2.0F;
    const gl::Texture& mask =
        corners.get(fmt::format("{} {} {} {}", half, pixels.x, pixels.y, pixels.z), [&] {
            return whiteTexture(
                roundedBoxMask(static_cast<int>(half), pixels.x, pixels.y, pixels.z));
        });

    const std::array cuts{area.low, area.low + corner, area.high - corner, area.high};
    constexpr std::array uv{0.0F, 0.5F, 0.5F, 1.0F};
    const auto colorAt = [&](float y) {
        return blend(shading.bottom, shading.top, (y - area.low.y) / area.size().y);
    };
    for (const auto& [x, y] :
         {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}) {
        picture({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, &mask,
                {colorAt(cuts[y + 1].y), colorAt(cuts[y].y)},
                {{uv[x], uv[y]}, {uv[x + 1], uv[y + 1]}});
    }
    if (shape.rim <= 0)
        picture({cuts[1], cuts[2]}, nullptr, {colorAt(cuts[2].y), colorAt(cuts[1].y)});
}

const Inscription& Painter::inscribe(const std::string& text, Vec2 box, const TextStyle& style) {
    const Vec2 pixels = glm::round(box * place.density);
    const TextStyle scaled = style.scaled(place.density);
    return inscriptions.get(fmt::format("{} {} {} {}", pixels.x, pixels.y, scaled.key(), text),
                            [&] { return lettering.inscribe(text, pixels, scaled); });
}

void Painter::write(const Inscription& inscription, Vec2 center, Color tint) {
    const Area area = Area::around(center, Vec2(inscription.texture.size()) / place.density);
    picture(area.moved(onWholePixels(area).low - area.low), &inscription.texture, {tint});
}

void Painter::endFrame() {
    corners.endFrame();
    inscriptions.endFrame();
}

bool Painter::isUpright() const {
    return !place.inWorld &&
           glm::mat2(place.toCanvas) == glm::mat2(place.density, 0, 0, -place.density);
}

Area Painter::onWholePixels(const Area& area) const {
    if (!isUpright()) return area;
    const auto snap = [this](Vec2 point) {
        return place.fromPixel(glm::floor(place.toPixel(point) + 0.49F));
    };
    return {snap(area.low), snap(area.high)};
}

}  // namespace tessaroon
