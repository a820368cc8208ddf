/*
 * Holds the geometry that structures are made of and the arithmetic for putting one inside
 * another. A placement turns points about the part's origin, shifts them and swaps block kinds;
 * adding a part applies this to its boxes and slopes.
 */
#include "blocks/Structure.h"

#include <glm/common.hpp>

namespace tessaroon {

bool BlockBox::fitsGrid() const {
    const Vec3 cells{1, 2, 1};
    // Doubling y lets halves pass: a height of 1.5 becomes 3, while 1.25 becomes 2.5 and fails.
    return glm::floor(min * cells) == min * cells && glm::floor(max * cells) == max * cells;
}

ColumnArea BlockBox::columns() const {
    return {Column::under(min), Column::under(glm::ceil(max))};
}

BlockFace BlockFace::of(const BlockBox& box, int axis, bool forwards) {
    const int across = axis == 0 ? 2 : 0;
    const int up = axis == 1 ? 2 : 1;
    Vec3 left = box.min;
    left[axis] = forwards ? box.max[axis] : box.min[axis];
    Vec3 right = left;
    right[across] = box.max[across];
    // Without this swap, half of the sides would have their front towards the inside of the box.
    if (forwards == (axis == 2)) std::swap(left, right);
    Vec3 rise{};
    rise[up] = box.size()[up];
    return {{left, right, right + rise, left + rise}, box.kind};
}

Vec3 BlockFace::normal() const {
    // Corners 0, 1 and 3 also span a triangle, where 2 and 3 coincide.
    return glm::normalize(glm::cross(corners[3] - corners[0], corners[1] - corners[0]));
}

Vec3 Placement::moved(Vec3 point) const {
    // One turn takes north (0, 1) in x and z to east (1, 0).
    for (int turn = 0; turn < quarterTurns; ++turn) point = {point.z, point.y, -point.x};
    return origin + point;
}

BlockBox Placement::moved(const BlockBox& box) const {
    // A turn can exchange low and high, so the corners are sorted again.
    return {Bounds::between(moved(box.min), moved(box.max)), swapped(box.kind)};
}

BlockFace Placement::moved(BlockFace face) const {
    for (Vec3& corner : face.corners) corner = moved(corner);
    face.kind = swapped(face.kind);
    return face;
}

const BlockKind* Placement::swapped(const BlockKind* kind) const {
    for (const auto& [from, to] : swaps) {
        if (from == kind) return to;
    }
    return kind;
}

void Structure::add(const Structure& part, const Placement& placement) {
    for (const BlockBox& box : part.boxes) boxes.push_back(placement.moved(box));
    for (const BlockFace& slope : part.slopes) {
        // A slope without a kind, or swapped to none, is dropped, but boxes are kept. The part's
        // plot is left to the caller.
        if (placement.swapped(slope.kind)) slopes.push_back(placement.moved(slope));
    }
}

BlockBox Structure::bounds() const {
    BlockBox all;
    for (const BlockBox& box : boxes) all = {all.joined(box)};
    for (const BlockFace& slope : slopes) {
        for (const Vec3 corner : slope.corners) all.add(corner);
    }
    return all;
}

}  // namespace tessaroon
