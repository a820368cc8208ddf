#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/Bounds.h"
#include "blocks/BlockKind.h"
#include "blocks/ColumnField.h"

namespace tessaroon {

/// An upright box filled with one kind of block.
struct BlockBox : Bounds {
    const BlockKind* kind = nullptr;

    /// Whether it is made of whole cells: whole blocks across, half blocks up.
    bool fitsGrid() const;
    /// Those that it touches.
    ColumnArea columns() const;
};

/// A flat face. Seen from its front, the corners are low left, low right, top right and top left;
/// the last two are the same in a triangle.
struct BlockFace {
    std::array<Vec3, 4> corners{};
    const BlockKind* kind = nullptr;

    /// The side of a box that faces along an axis (0 to 2 for x, y, z), forwards or backwards.
    static BlockFace of(const BlockBox& box, int axis, bool forwards);
    Vec3 normal() const;
    Vec3 middle() const { return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0F; }
};

/// Where and how a structure is put down.
struct Placement {
    Vec3 origin{};
    int quarterTurns = 0;  ///< To the right, seen from above.
    std::vector<std::pair<const BlockKind*, const BlockKind*>> swaps{};

    Vec3 moved(Vec3 point) const;
    BlockBox moved(const BlockBox& box) const;
    BlockFace moved(BlockFace face) const;
    const BlockKind* swapped(const BlockKind* kind) const;
};

/// A tree, a house, a room or a chair, around its own origin.
struct Structure {
    std::vector<BlockBox> boxes;  ///< A later one replaces the cells of an earlier one.
    std::vector<BlockFace> slopes;
    std::optional<BlockBox> plot;  ///< The ground to be levelled and cleared for it.

    void add(const Structure& part, const Placement& placement);
    /// Holds everything, and the origin.
    BlockBox bounds() const;
};

}  // namespace tessaroon
