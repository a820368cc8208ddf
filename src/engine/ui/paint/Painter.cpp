/*
 * Turns boxes, pictures and texts into polygons for the batch. Whatever is drawn goes through one
 * step that cuts a rectangle by the limits and gives each corner its colour and texture
 * coordinates. A rounded box arrives there as slices of a cached mask, a text as a cached picture.
 * Coordinates belong to the placement last moved to, so a move comes before drawing and before
 * setting limits, which it clears. Ending the frame lets the caches drop what has gone unused.
 */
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
    // Walks the edges in order, so the corners must follow one another round the polygon. An empty
    // polygon stays empty.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(Vec3(from, 1), side);
        const float toDepth = glm::dot(Vec3(to, 1), side);
        if (fromDepth >= 0) kept.push_back(from);
        // A corner on the line itself is kept once, since a product of 0 adds no crossing. Depths
        // of 3 and -1 cross at 3 / 4 of the way.
        if (fromDepth * toDepth < 0) {
            kept.push_back(blend(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

gl::Texture whiteTexture(const Mask& mask) {
    std::vector<std::uint8_t> pixels;
    // The same amount in all four channels is white with its alpha multiplied in, as the vertex
    // colours have theirs.
    for (const std::uint8_t amount : mask.coverage) pixels.insert(pixels.end(), 4, amount);
    return {{mask.width, mask.height}, pixels.data()};
}

}  // namespace

void Painter::moveTo(const Placement& placement, const Mat4& canvasToClip) {
    place = placement;
    toClip = canvasToClip * placement.toCanvas;
    // The limits were given in the space of the old placement and would cut elsewhere in the new
    // one.
    limits.clear();
}

void Painter::picture(const Area& area, const gl::Texture* texture, Shading shading,
                      const Area& uv) {
    if (area.isEmpty()) return;
    const bool sharp = texture && meetsTexels(area, *texture, uv);
    // The squares are counted over a whole picture, top row first, so a slice with other
    // coordinates is drawn in one piece.
    if (!texture || texture->shown().empty() || uv != topRowFirst) {
        return part(area, {area, texture, shading, uv, sharp});
    }
    // Without a GPU every pixel of a picture costs, though a clear texel adds nothing to it, so
    // only the shown squares are drawn. Rows of squares that are shown alike go together.
    const Whole whole{area, texture, shading, uv, sharp};
    const glm::ivec2 squares = texture->squares();
    const Vec2 texels(texture->size());
    // A run goes from its first column to the one after its last: columns 0, 1 and 3 give (0, 2)
    // and (3, 4).
    const auto runsOf = [&](int row) {
        std::vector<glm::ivec2> runs;
        for (int column = 0; column < squares.x; ++column) {
            if (!texture->shown()[static_cast<std::size_t>(row) * squares.x + column]) continue;
            if (runs.empty() || runs.back().y != column) runs.emplace_back(column, column);
            ++runs.back().y;
        }
        return runs;
    };
    // Where the corners of squares lie, as shares of the picture from its top left.
    const auto shareAt = [&](glm::ivec2 corner) {
        return glm::min(Vec2(corner * gl::Texture::square), texels) / texels;
    };
    const auto drawRows = [&](const std::vector<glm::ivec2>& runs, int top, int bottom) {
        for (const glm::ivec2 run : runs) {
            const Vec2 low = shareAt({run.x, bottom});
            const Vec2 high = shareAt({run.y, top});
            part({area.at({low.x, 1 - low.y}), area.at({high.x, 1 - high.y})}, whole);
        }
    };
    int top = 0;
    std::vector<glm::ivec2> runs = runsOf(0);
    // Goes one past the last row to draw the final band. Of three rows with the first two alike,
    // row 2 draws 0 to 2 and row 3 draws 2 to 3.
    for (int row = 1; row <= squares.y; ++row) {
        std::vector<glm::ivec2> next = row < squares.y ? runsOf(row) : std::vector<glm::ivec2>{};
        if (row < squares.y && next == runs) continue;
        drawRows(runs, top, row);
        top = row;
        runs = std::move(next);
    }
}

void Painter::part(const Area& part, const Whole& whole) {
    std::vector<Vec2> polygon{part.low, part.at({0, 1}), part.high, part.at({1, 0})};
    for (const Vec3 side : limits) polygon = clipped(polygon, side);

    std::vector<Batch::Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const Vec2 point : polygon) {
        // Measured against the whole area, not the part, so that colours and texels run on across
        // the cuts.
        const Vec2 shares = (point - whole.area.low) / whole.area.size();
        const Color color = blend(whole.shading.bottom, whole.shading.top, shares.y);
        const float alpha = std::clamp(color.a * place.opacity, 0.0F, 1.0F);
        vertices.push_back({toClip * Vec4(point, 0, 1), whole.uv.at(shares),
                            color.withAlpha(1).channels() * alpha});
    }
    batch.add(vertices, whole.texture, place.dull, whole.sharp);
}

void Painter::box(BoxShape shape, Shading shading) {
    if (shape.area.isEmpty()) return;
    if (shape.radius + shape.rim + shape.softness <= 0)
        return picture(shape.area, nullptr, shading);

    // Off the pixel grid a hard edge would look jagged, so it fades over at least a pixel's length
    // either way.
    if (!isUpright()) shape.softness = std::max(shape.softness, 1 / place.density);
    // The fade reaches outwards too, so the area grows by the softness. Snapping can flatten a
    // thin box to nothing, hence the second check for an empty area.
    const Area area = onWholePixels(shape.area.inset(Vec2{-shape.softness}));
    if (area.isEmpty()) return;
    const float room = std::min(area.size().x, area.size().y) / 2;
    const float radius = std::clamp(shape.radius, 0.0F, std::max(0.0F, room - shape.softness));
    // The corner has to hold the curve, the rim and the fade. Radius 8, rim 2 and softness 1 at
    // density 2 give 8 + 1 + 0.5 = 9.5, if the box has room.
    const float corner = std::min(
        room, std::max({radius, shape.rim, shape.softness}) + shape.softness + 1 / place.density);

    const float half = std::clamp(std::round(corner * place.density), 1.0F, largestCorner);
    // Rounded to half pixels, so that boxes nearly alike share a mask. For a corner of 9.5 at
    // density 2, half is 19 and the factor 4, so 8, 2 and 1 become 16, 4 and 2.
    const Vec3 pixels =
        glm::round(Vec3(radius, shape.rim, shape.softness) * (2 * half / corner)) / 2.0F;
    const gl::Texture& mask =
        corners.get(fmt::format("{} {} {} {}", half, pixels.x, pixels.y, pixels.z), [&] {
            return whiteTexture(
                roundedBoxMask(static_cast<int>(half), pixels.x, pixels.y, pixels.z));
        });

    // A straight edge that lies between pixels has nothing to smooth.
    const float edgeDepth = shape.rim + 2 * shape.softness;
    const float texel = corner / half;
    // Whole texels, with half a one to spare: a depth of 4 over texels of 0.5 takes ceil(8.5) = 9
    // of them, which is 4.5.
    const float band =
        edgeDepth > 0 ? std::min(corner, std::ceil(edgeDepth / texel + 0.5F) * texel) : 0;
    slices({area, corner, band, shape.rim > 0}, mask, shading);
}

// A pixel of the mask costs several times a plain one, so the mask covers as few as it can.
void Painter::slices(const SlicedBox& box, const gl::Texture& mask, Shading shading) {
    const Area& area = box.area;
    const Area middle = area.inset(Vec2{box.corner});
    const Area inside = area.inset(Vec2{box.band});
    // Leaves out the stretched middle: the outer edges map to 0 and 1, and whatever lies between
    // the corners to 0.5.
    const auto inMask = [&](Vec2 point) {
        return 0.5F +
               (point - glm::min(glm::max(point, middle.low), middle.high)) / (2 * box.corner);
    };
    // An edge repeats one line of the mask. That is read at a texel's centre, of the two in the
    // middle, which the symmetry of the mask makes equal.
    const Vec2 texels(mask.size());
    const auto slice = [&](Vec2 low, Vec2 high, const gl::Texture* texture) {
        const auto colorAt = [&](float y) {
            return blend(shading.bottom, shading.top, (y - area.low.y) / area.size().y);
        };
        Area uv{inMask(low), inMask(high)};
        for (int axis = 0; axis < 2; ++axis) {
            if (uv.low[axis] != uv.high[axis]) continue;
            uv.low[axis] = uv.high[axis] =
                (std::floor(uv.low[axis] * texels[axis]) + 0.5F) / texels[axis];
        }
        picture({low, high}, texture, {colorAt(high.y), colorAt(low.y)}, uv);
    };

    slice(area.low, middle.low, &mask);
    slice(middle.high, area.high, &mask);
    slice({area.low.x, middle.high.y}, {middle.low.x, area.high.y}, &mask);
    slice({middle.high.x, area.low.y}, {area.high.x, middle.low.y}, &mask);

    slice({area.low.x, middle.low.y}, {inside.low.x, middle.high.y}, &mask);
    slice({inside.high.x, middle.low.y}, {area.high.x, middle.high.y}, &mask);
    slice({middle.low.x, area.low.y}, {middle.high.x, inside.low.y}, &mask);
    slice({middle.low.x, inside.high.y}, {middle.high.x, area.high.y}, &mask);
    // The middle of a hollow box is clear, so it is not drawn. The pieces meet without
    // overlapping, as a translucent colour would show twice where they did.
    if (box.hollow) return;

    slice({inside.low.x, middle.low.y}, {inside.high.x, middle.high.y}, nullptr);
    slice({middle.low.x, inside.low.y}, {middle.high.x, middle.low.y}, nullptr);
    slice({middle.low.x, middle.high.y}, {middle.high.x, inside.high.y}, nullptr);
}

const Inscription& Painter::inscribe(const std::string& text, Vec2 box, const TextStyle& style) {
    // Whole pixels let boxes of almost one size share an entry: 100.1 and 100.2 points at density
    // 2 both come to 200. Whatever is passed on to the lettering also has to be in the key.
    const Vec2 pixels = glm::round(box * place.density);
    const TextStyle scaled = style.scaled(place.density, pointSize);
    return inscriptions.get(fmt::format("{} {} {} {}", pixels.x, pixels.y, scaled.key(), text),
                            [&] { return lettering.inscribe(text, pixels, scaled); });
}

void Painter::write(const Inscription& inscription, Vec2 center, Color tint) {
    const Area area = Area::around(center, Vec2(inscription.texture.size()) / place.density);
    // Moves the area instead of resizing it, which keeps one texel to a pixel.
    picture(area.moved(onWholePixels(area).low - area.low), &inscription.texture, {tint});
}

void Painter::endFrame() {
    corners.endFrame();
    inscriptions.endFrame();
}

bool Painter::isUpright() const {
    // An exact comparison, so the slightest scale or turn ends all snapping to pixels.
    return !place.inWorld &&
           glm::mat2(place.toCanvas) == glm::mat2(place.density, 0, 0, -place.density);
}

bool Painter::meetsTexels(const Area& area, const gl::Texture& texture, const Area& uv) const {
    if (!isUpright()) return false;
    constexpr float slack = 1e-3F;
    const auto near = [](float a, float b) { return std::abs(a - b) < slack; };
    const Vec2 pixel = place.toPixel(area.low);
    const Vec2 pixels = glm::abs(place.toPixel(area.high) - pixel);
    const Vec2 texel = uv.low * Vec2(texture.size());
    const Vec2 texels = glm::abs(uv.size() * Vec2(texture.size()));
    for (int axis = 0; axis < 2; ++axis) {
        // Along an axis it either keeps step with the pixels, or stays on one texel's centre.
        const bool stays = texels[axis] == 0 && near(std::fmod(texel[axis], 1.0F), 0.5F);
        // Half of a mask 38 texels wide, drawn 9.5 points wide at density 2, keeps step: 19 texels
        // on 19 pixels.
        const bool steps =
            near(texels[axis], pixels[axis]) && near(texel[axis], std::round(texel[axis]));
        if (!near(pixel[axis], std::round(pixel[axis])) || !(stays || steps)) return false;
    }
    return true;
}

Area Painter::onWholePixels(const Area& area) const {
    if (!isUpright()) return area;
    const auto snap = [this](Vec2 point) {
        // Halves go down, even when a rounding error puts them slightly above: 10.5 and 10.505
        // both give 10, while 10.6 gives 11.
        return place.fromPixel(glm::floor(place.toPixel(point) + 0.49F));
    };
    return {snap(area.low), snap(area.high)};
}

}  // namespace tessaroon
