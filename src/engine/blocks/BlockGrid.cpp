/*
 * Writes boxes into the cells of a grid, stored in square tiles that grow upwards as needed, and
 * sets aside what the cells cannot hold. Boxes go in one after another, so a later one overwrites
 * the cells of an earlier one.
 */
#include "blocks/BlockGrid.h"

#include <limits>
#include <stdexcept>

#include "base/Ranges.h"

namespace tessaroon {

BlockGrid::BlockGrid(const ColumnArea& area, LevelRange levels)
    : range(levels),
      tops(area, levels.low),
      tiles(ColumnArea{tileOf(area.low), tileOf(area.high)}.grown(1)) {}

std::uint8_t BlockGrid::codeOf(const BlockKind* kind) {
    const auto code = ranges::find(palette, kind) - palette.begin();
    // Code 0 is air, the null that the palette starts with, which leaves 1 to 255 for kinds.
    if (code > std::numeric_limits<std::uint8_t>::max()) {
        throw std::length_error("a map holds at most 255 kinds of whole block");
    }
    if (code == std::ssize(palette)) palette.push_back(kind);
    return static_cast<std::uint8_t>(code);
}

void BlockGrid::fill(Column column, LevelRange levels, const BlockKind* kind) {
    const int low = std::max(levels.low, range.low);
    const int high = std::min(levels.high, range.high);
    if (low >= high || !area().contains(column)) return;
    std::vector<std::uint8_t>& cells = tiles[tileOf(column)];
    // A level of a tile has 64 cells, so reaching 10 levels above the lowest needs 640. New cells
    // are 0, which is air.
    if (const std::size_t needed = (high - range.low) * cellsInLevel; cells.size() < needed) {
        cells.reserve(needed);  // Or it would double.
        cells.resize(needed);
    }
    const std::uint8_t code = codeOf(kind);
    std::uint8_t* cell = &cells[index(column, low)];
    for (int step = 0; step < high - low; ++step) cell[step * cellsInLevel] = code;
    tops[column] = std::max(tops[column], high);
}

void BlockGrid::add(const BlockBox& box) {
    if (box.kind && box.kind->shine > 0) lamps.push_back(box);
    // A box without a kind clears the cells it covers; off the grid it has no effect.
    if (box.fitsGrid() && !(box.kind && box.kind->fitted)) {
        const LevelRange levels{levelAt(box.min.y), levelAt(box.max.y)};
        box.columns().each([&](Column column) { fill(column, levels, box.kind); });
    } else if (box.kind) {
        details.push_back(box);
    }
}

void BlockGrid::add(const Structure& structure) {
    for (const BlockBox& box : structure.boxes) add(box);
    slopes.insert(slopes.end(), structure.slopes.begin(), structure.slopes.end());
}

}  // namespace tessaroon
