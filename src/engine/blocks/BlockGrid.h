#pragma once

#include <cstdint>
#include <vector>

#include "blocks/Structure.h"

namespace tessaroon {

/// Heights are counted in levels, two to a block.
inline constexpr float levelHeight = 0.5F;
inline int levelAt(float y) {
    return static_cast<int>(std::floor(y / levelHeight));
}
inline float heightOf(int level) {
    return static_cast<float>(level) * levelHeight;
}

/// The levels from `low` up to, but without, `high`.
struct LevelRange {
    int low = 0;
    int high = 0;

    bool operator==(const LevelRange&) const = default;
};

inline Bounds boxOver(const ColumnArea& area, LevelRange levels) {
    return {{area.low.x, heightOf(levels.low), area.low.z},
            {area.high.x, heightOf(levels.high), area.high.z}};
}

/// The blocks of a map: cells one block across and one level high, and what does not fit them.
class BlockGrid {
public:
    BlockGrid() = default;
    BlockGrid(const ColumnArea& area, LevelRange levels);

    const ColumnArea& area() const { return tops.area(); }
    LevelRange levels() const { return range; }
    /// The level from which a column is all air.
    int top(Column column) const { return tops.valueOr(column, range.low); }

    /// Air outside the grid.
    const BlockKind* at(Column column, int level) const {
        if (level < range.low || level >= top(column)) return nullptr;
        return palette[tiles[tileOf(column)][index(column, level)]];
    }
    const BlockKind* at(Vec3 point) const { return at(Column::under(point), levelAt(point.y)); }

    /// Throws std::length_error at the 256th kind.
    void fill(Column column, LevelRange levels, const BlockKind* kind);
    void add(const Structure& structure);

    std::vector<BlockBox> details;  ///< Boxes off the grid.
    std::vector<BlockFace> slopes;
    std::vector<BlockBox> lamps;  ///< Every box that shines, on the grid or off it.

private:
    static constexpr int tileBits = 3;
    static constexpr int tileMask = (1 << tileBits) - 1;
    static constexpr std::size_t cellsInLevel = 1U << (2 * tileBits);

    static Column tileOf(Column column) { return {column.x >> tileBits, column.z >> tileBits}; }
    /// Within the column's tile.
    std::size_t index(Column column, int level) const {
        return (level - range.low) * cellsInLevel + ((column.z & tileMask) << tileBits) +
               (column.x & tileMask);
    }
    std::uint8_t codeOf(const BlockKind* kind);
    void add(const BlockBox& box);

    LevelRange range;
    ColumnField<int> tops;
    std::vector<const BlockKind*> palette{nullptr};
    /// The cells of each square of columns, level by level, as high as anything in it reaches.
    ColumnField<std::vector<std::uint8_t>> tiles;
};

inline bool hasShape(const BlockKind* kind, BlockShape shape) {
    return kind && kind->shape == shape;
}

}  // namespace tessaroon
