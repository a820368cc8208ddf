/*
 * Lists the faces that have to be drawn for one area of a grid. It first narrows down the levels
 * where anything can show, then sweeps the cubes and water in six directions, merging equal
 * neighbours into rectangles. Plants and fences follow column by column, and last come the grid's
 * detail boxes. Neighbours outside the area are looked at too, so that faces at its edge come out
 * right.
 */
#include "blocks/ChunkFaces.h"

#include <glm/ext/vector_int3.hpp>

#include "base/Ranges.h"
#include "blocks/BlockNoise.h"

namespace tessaroon {

namespace {

/// How far water lies under its bank.
constexpr float freeboard = 0.18F;
const Vec3 cellSize{1, levelHeight, 1};

// Tells whether a cube or water shows its face towards a neighbour; other shapes get their faces
// elsewhere. The top of water shows even beneath a cube, because it lies lower than its cell and
// leaves a gap.
bool shows(const BlockKind* kind, const BlockKind* neighbour, bool upwards) {
    if (hasShape(kind, BlockShape::Cube)) return !hasShape(neighbour, BlockShape::Cube);
    if (!hasShape(kind, BlockShape::Water) || hasShape(neighbour, BlockShape::Water)) return false;
    return upwards || !hasShape(neighbour, BlockShape::Cube);
}

/// The cells of an area that may have a face, as x, level and z.
struct CellRange {
    glm::ivec3 low;
    glm::ivec3 high;
};

CellRange exposedCells(const BlockGrid& grid, const ColumnArea& area) {
    // Starts inside out, so that the first column replaces both ends.
    LevelRange levels{grid.levels().high, grid.levels().low};
    // One column more on each side, because a lower neighbour bares the sides of cubes at the
    // area's edge.
    area.grown(1).each([&](Column at) {
        int buried = grid.levels().low;
        while (hasShape(grid.at(at, buried), BlockShape::Cube)) ++buried;
        // Cubes stacked from the bottom up hide each other, except for the last. With cubes on
        // levels 0 to 4, `buried` is 5 and the range starts at 4. A column with no cube at the
        // bottom gives one level too low, which the max below corrects.
        levels = {std::min(levels.low, buried - 1), std::max(levels.high, grid.top(at))};
    });
    return {{area.low.x, std::max(levels.low, grid.levels().low), area.low.z},
            {area.high.x, levels.high, area.high.z}};
}

/// Goes through the cells slice by slice, and merges each slice's faces into rectangles.
void addCellFaces(std::vector<BlockFace>& faces, const BlockGrid& grid, const CellRange& cells,
                  int axis, bool forwards) {
    // The two axes that span a slice: z and y for x, x and z for y, x and y for z. The mask holds
    // them as the x and z of a Column.
    const int across = axis == 0 ? 2 : 0;
    const int up = axis == 1 ? 2 : 1;
    ColumnField<const BlockKind*> mask(
        {{cells.low[across], cells.low[up]}, {cells.high[across], cells.high[up]}});
    const auto cellAt = [&](Column inSlice, int slice) {
        glm::ivec3 cell{slice};
        cell[across] = inSlice.x;
        cell[up] = inSlice.z;
        return cell;
    };
    const auto kindAt = [&](glm::ivec3 cell) { return grid.at({cell.x, cell.z}, cell.y); };
    const bool upwards = axis == 1 && forwards;
    // Under a full level of water a side is all but hidden; seen through the thinner water at a
    // bank's edge, it would show as a dark fin where the ground beyond should be.
    const auto sunk = [&](glm::ivec3 cell) {
        return !upwards && hasShape(kindAt(cell), BlockShape::Water) &&
               hasShape(kindAt(cell + glm::ivec3{0, 1, 0}), BlockShape::Water);
    };
    for (int slice = cells.low[axis]; slice < cells.high[axis]; ++slice) {
        const int next = slice + (forwards ? 1 : -1);
        // Nothing can be seen from below the grid, so its underside is left out.
        if (axis == 1 && next < grid.levels().low) continue;
        // Cells are only ever set here, so each slice relies on takeRectangles having emptied the
        // mask of the one before.
        mask.area().each([&](Column at) {
            const BlockKind* kind = kindAt(cellAt(at, slice));
            const glm::ivec3 front = cellAt(at, next);
            if (kind && shows(kind, kindAt(front), upwards) &&
                !(hasShape(kind, BlockShape::Cube) && sunk(front)))
                mask[at] = kind;
        });
        mask.takeRectangles([&](const ColumnArea& found, const BlockKind* kind) {
            // The high corner is exclusive, hence slice + 1. On the y axis, a rectangle from 2, 3
            // to 5, 4 in slice 7 spans x 2 to 5, levels 7 to 8 and z 3 to 4.
            BlockBox box{{Vec3(cellAt(found.low, slice)) * cellSize,
                          Vec3(cellAt(found.high, slice + 1)) * cellSize},
                         kind};
            if (kind->shape == BlockShape::Water) box.max.y -= freeboard;
            faces.push_back(BlockFace::of(box, axis, forwards));
        });
    }
}

/// Leaves out the sides that lie against a cube.
void addBoxFaces(std::vector<BlockFace>& faces, const BlockGrid& grid, const BlockBox& box) {
    for (int side = 0; side < 6; ++side) {
        // Halving gives the axis and an even number means forwards, so side 3 is the underside.
        const BlockFace face = BlockFace::of(box, side / 2, side % 2 == 0);
        const bool hidden = ranges::all_of(face.corners, [&](Vec3 corner) {
            // Drawn in a little from the corner and out from the face, so that the test falls in
            // the cell in front and not on a border between cells.
            const Vec3 inFront = blend(corner, face.middle(), 0.02F) + face.normal() * 0.005F;
            return hasShape(grid.at(inFront), BlockShape::Cube);
        });
        // A long side may have both ends in cubes, and yet show between them.
        const Vec3 middle = face.middle() + face.normal() * 0.005F;
        if (!hidden || !hasShape(grid.at(middle), BlockShape::Cube)) faces.push_back(face);
    }
}

void addPlant(std::vector<BlockFace>& faces, Column at, int level, const BlockKind* kind) {
    // From -0.5 up to 0.5, with a salt for each use, so that the shift, height and turn of a plant
    // do not depend on each other. The foot moves by at most 0.2 each way, and the height varies
    // by a fifth.
    const auto chance = [at](int salt) { return BlockNoise(salt).at(at.x, at.z) - 0.5F; };
    const Vec3 foot = at.middle(heightOf(level)) + Vec3{chance(12), 0, chance(13)} * 0.4F;
    const Vec3 rise{0, kind->height * (1 + chance(14) * 0.4F), 0};
    // Plants taller than 1.2 grow no wider.
    const float half = std::min(kind->height, 1.2F) * 0.58F;
    const Vec3 first = Vec3{std::cos(chance(15) * 3), 0, std::sin(chance(15) * 3)} * half;
    // The second picture stands at a right angle to the first.
    for (const Vec3 out : {first, Vec3{first.z, 0, -first.x}}) {
        faces.push_back({{foot - out, foot + out, foot + out + rise, foot - out + rise}, kind});
    }
}

/// A post at every end, corner and second block, and two rails along each straight run.
void addFence(std::vector<BlockFace>& faces, const BlockGrid& grid, const ColumnArea& area,
              Column at, int level) {
    const BlockKind* kind = grid.at(at, level);
    // A fence several levels high counts only at its lowest level. Kinds are compared by pointer,
    // so fences of different colours do not join.
    const auto startsAt = [&](Column column) {
        return grid.at(column, level) == kind && grid.at(column, level - 1) != kind;
    };
    // A neighbour one level up counts as well, so that rails reach a fence that climbs a step.
    const auto joins = [&](Column column) {
        return grid.at(column, level) == kind || grid.at(column, level + 1) == kind;
    };
    const Vec3 foot = at.middle(heightOf(level));
    bool straight = false;
    for (const Column step : {Column{1, 0}, Column{0, 1}}) {
        const auto along = [&](int count) {
            return Column{at.x + step.x * count, at.z + step.z * count};
        };
        // Must come before the `continue`, or blocks in the middle of a run would not be known as
        // straight.
        straight = straight || (startsAt(along(-1)) && startsAt(along(1)));
        // The first block of a run within the area draws the rails for all of it.
        if (startsAt(along(-1)) && area.contains(along(-1))) continue;
        int length = 0;
        // The last step may end on a block outside the area. With fences at x 0 to 3 and an area
        // that ends before 2, the rails go from 0 to 2, and the next area carries on from there.
        while (area.contains(along(length)) && startsAt(along(length)) && joins(along(length + 1)))
            ++length;
        if (length == 0) continue;
        for (const float height : {0.35F, 0.75F}) {
            const Bounds line{at.middle(foot.y + height), along(length).middle(foot.y + height)};
            addBoxFaces(faces, grid, {line.grown({0.045F, 0.08F, 0.045F}), kind});
        }
    }
    // Goes by the place in the map and not in the run, so that neighbouring areas leave out the
    // same posts.
    if (straight && (at.x + at.z) % 2 != 0) return;
    addBoxFaces(faces, grid,
                {Bounds{foot, foot + axes::up * 1.08F}.grown({0.11F, 0, 0.11F}), kind});
}

}  // namespace

std::vector<BlockFace> visibleFaces(const BlockGrid& grid, const ColumnArea& area) {
    std::vector<BlockFace> faces;
    const CellRange cells = exposedCells(grid, area);
    for (int side = 0; side < 6; ++side) addCellFaces(faces, grid, cells, side / 2, side % 2 == 0);
    area.each([&](Column at) {
        for (int level = cells.low.y; level < grid.top(at); ++level) {
            const BlockKind* kind = grid.at(at, level);
            // A plant or fence that fills several levels is made once, from its lowest.
            if (kind == grid.at(at, level - 1)) continue;
            if (hasShape(kind, BlockShape::Plant)) addPlant(faces, at, level, kind);
            if (hasShape(kind, BlockShape::Fence)) addFence(faces, grid, area, at, level);
        }
    });
    for (const BlockBox& box : grid.details) {
        // A box belongs to the area under its centre, so one that reaches over an edge is not
        // drawn by both sides.
        if (!area.contains(Column::under(box.center()))) continue;
        if (box.kind->shape == BlockShape::Plant) {
            // Only the place of the box counts: the plant stands in the middle of its column, with
            // the height of its kind.
            addPlant(faces, Column::under(box.center()), levelAt(box.min.y), box.kind);
        } else if (box.kind->shape != BlockShape::Unseen) {
            addBoxFaces(faces, grid, box);
        }
    }
    return faces;
}

}  // namespace tessaroon
