/*
 * Reads a map's drawing into coarse cells of surfaces and heights, and answers for single columns
 * by blending the cells around them. The order in the constructor matters: readCells fills blanks
 * with the outside surface, and readSite checks places against the area, which needs the margin
 * and the finished cells. Rows run towards negative z, so conversions between cells and columns
 * flip that sign. Cells point into the plan's own legend.
 */
#include "blocks/MapPlan.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "base/Ranges.h"
#include "blocks/BlockKit.h"
#include "blocks/BlockNoise.h"
#include "blocks/StructureReader.h"

namespace tessaroon {

namespace {

constexpr int widestMap = 1000;
constexpr int usualMargin = 24;
/// How far an edge strays, in cells. Under a half, so the middle of a cell is always its own.
constexpr float wander = 0.28F;
constexpr float hillSize = 19;

ColumnArea extentOf(const std::vector<std::string>& rows) {
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return {{}, {static_cast<int>(width), static_cast<int>(rows.size())}};
}

[[noreturn]] void failInRow(const Node& drawing, int row, const std::string& message) {
    Location{drawing.where().file, drawing.where().line + 1 + row}.fail(message);
}

/// The four cells around a point given in cells, each with its share of it.
std::array<std::pair<Column, float>, 4> cellsAround(Vec2 point) {
    // The shares add up to 1: the point (2.25, 1.5) gives cells (2, 1) and (2, 2) 0.375 each, and
    // (3, 1) and (3, 2) 0.125 each.
    const Column first = Column::under({point.x, 0, point.y});
    const Vec2 share = glm::fract(point);
    return {{{first, (1 - share.x) * (1 - share.y)},
             {{first.x + 1, first.z}, share.x * (1 - share.y)},
             {{first.x, first.z + 1}, (1 - share.x) * share.y},
             {{first.x + 1, first.z + 1}, share.x * share.y}}};
}

}  // namespace

MapPlan::MapPlan(const Node& map, BlockKit& kit)
    : legend(map, kit),
      cellSize(map["cell"].integerOr(4)),
      rise(map["rise"].numberOr(1)),
      roll(map["roll"].numberOr(0)),
      rows(rowsOf(map["ground"])) {
    map.allowKeys({"use", "legend", "cell", "outside", "margin", "marks", "ground", "heights",
                   "rise", "roll", "place", "build"});
    outside = legend.find(map["outside"].textOr(" ")[0]);
    if (!outside) map["outside"].fail("is not in the legend");
    margin = map["margin"].integerOr(map["outside"] ? usualMargin : 0);
    if (cellSize < 1 || margin < 0 || std::max(cellSize, margin) > widestMap) {
        map.fail("the cell or the margin is out of range");
    }
    if (std::max(std::abs(rise), std::abs(roll)) > 8) map.fail("rise and roll are at most 8");
    readCells(map);
    if (std::max(area().width(), area().depth()) > widestMap) map.fail("the map is too large");
    readHeights(map["heights"]);
    for (const Node& line : map["place"].items()) readSite(line, kit);
}

void MapPlan::readCells(const Node& map) {
    const std::string markSymbols = map["marks"].textOr("");
    cells = ColumnField(extentOf(rows), outside);
    std::vector<Column> marked;
    cells.area().each([&](Column cell) {
        // Rows may differ in length; what is missing at the end of one counts as blank and keeps
        // the outside surface.
        const char symbol = cell.x < std::ssize(rows[cell.z]) ? rows[cell.z][cell.x] : ' ';
        if (symbol == ' ') return;
        // Marks wait until the other cells are known, since their ground comes from their
        // neighbours. They need no meaning in the legend.
        if (markSymbols.find(symbol) != std::string::npos) return marked.push_back(cell);
        cells[cell] = legend.find(symbol);
        if (!cells[cell])
            failInRow(map["ground"], cell.z, fmt::format("'{}' is not in the legend", symbol));
        if (!cells[cell]->structure) return;
        sites.push_back({cells[cell]->structure, cells[cell]->placement});
        sites.back().placement.origin = middleOf({cell.x, cell.z});
    });
    for (const Column cell : marked) {
        cells[cell] = groundAround(cell);
        marks.push_back(middleOf({cell.x, cell.z}));
    }
}

// Picks the open surface that most neighbours share. Surfaces are compared by address, which works
// because each character has a single MapSurface. Ties go to the first one found; with no open
// neighbour, the cell at x - 1 is copied, whatever it is.
const MapSurface* MapPlan::groundAround(Column cell) const {
    std::vector<const MapSurface*> open;
    for (const Column next : cell.neighbours()) {
        const MapSurface& surface = surfaceOf(next);
        if (surface.top && !surface.fence && (!surface.barrier || surface.deck))
            open.push_back(&surface);
    }
    if (open.empty()) return &surfaceOf({cell.x - 1, cell.z});
    return *ranges::max_element(
        open, {}, [&](const MapSurface* surface) { return ranges::count(open, surface); });
}

void MapPlan::readHeights(const Node& drawing) {
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::vector<std::string> lines = rowsOf(drawing);
    heights = ColumnField<float>(extentOf(lines));
    heights.area().each([&](Column at) {
        const std::string& line = lines[at.z];
        // A short line repeats its last height up to the full width, while an empty one fails.
        // With a rise of 0.5, 'c' is 12 steps, a height of 6.
        const char symbol = line.empty() ? ' ' : line[std::min<std::size_t>(at.x, line.size() - 1)];
        const std::size_t height = digits.find(symbol);
        if (height == std::string::npos) failInRow(drawing, at.z, "a height is 0 to 9 or a to z");
        heights[at] = static_cast<float>(height) * rise;
    });
}

void MapPlan::readSite(const Node& text, BlockKit& kit) {
    BuildLine line(text);
    const Structure& structure = kit.structure(line.word(), line.where);
    const std::string place = line.word();
    std::optional<Vec3> origin;
    if (place == "at") {
        // Braces evaluate from left to right, so the column is read before the row.
        origin = middleOf({line.number(), line.number()});
    } else if (place.size() == 1) {
        origin = find(place[0]);
    }
    if (!origin || !area().contains(Column::under(*origin))) {
        text.fail("expected a character that is on the map, or 'at' with a column and row on it");
    }
    sites.push_back({&structure, line.placement(kit)});
    sites.back().placement.origin = *origin;
}

ColumnArea MapPlan::area() const {
    const Column size = cells.area().high;
    // 10 by 5 cells of 4 with a margin of 24 cover x from -24 to 64 and z from -44 to 24.
    return ColumnArea{{0, -size.z * cellSize}, {size.x * cellSize, 0}}.grown(margin);
}

Vec3 MapPlan::middleOf(Vec2 cell) const {
    return Vec3{cell.x + 0.5F, 0, -cell.y - 0.5F} * static_cast<float>(cellSize);
}

std::optional<Vec3> MapPlan::find(char symbol) const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t column = rows[row].find(symbol);
        if (column != std::string::npos) return middleOf({column, row});
    }
    return std::nullopt;
}

Column MapPlan::cellOf(Column column) const {
    return Column::under(column.middle() * Vec3{1, 0, -1} / static_cast<float>(cellSize));
}

const MapSurface& MapPlan::surfaceAt(Column column) const {
    const MapSurface* best = &surfaceOf(cellOf(column));
    if (best->sharp || cellSize == 1) return *best;
    const auto size = static_cast<float>(cellSize);
    const Vec3 at = column.middle();
    const Vec2 stray{BlockNoise(1).smooth(at.x, at.z, size * 1.7F),
                     BlockNoise(2).smooth(at.x, at.z, size * 1.7F)};
    // Taking off 0.5 puts the middles of cells on whole numbers, so that the shares measure
    // nearness to those middles.
    const auto around = cellsAround(Vec2{at.x, -at.z} / size - 0.5F + stray * wander);
    float most = 0;
    for (const auto& candidate : around) {
        const MapSurface& surface = surfaceOf(candidate.first);
        // A sharp neighbour does not spill over its edge. If all four are sharp, the column's own
        // cell stands.
        if (surface.sharp) continue;
        // Barriers win ties, so that two which touch at a corner leave no gap.
        float votes = surface.barrier ? 0.1F : 0;
        // Where four cells meet at 0.25 each, two barriers at opposite corners get 0.6 against 0.5
        // for one ground between them.
        for (const auto& [cell, share] : around) votes += &surfaceOf(cell) == &surface ? share : 0;
        if (votes > most) best = &surface;
        most = std::max(most, votes);
    }
    return *best;
}

float MapPlan::heightAt(Column column) const {
    const Vec3 at = column.middle();
    float height =
        roll *
        (BlockNoise(4).smooth(at.x, at.z, hillSize) +
         BlockNoise(18).smooth(at.x + at.z * 0.5F, at.z - at.x * 0.5F, hillSize / 2) * 0.35F);
    const Column count = heights.area().high;
    if (count.x == 0) return height;
    // The drawing of heights is stretched over the ground, whatever the size of either.
    const Vec2 ground =
        Vec2{cells.area().high.x, cells.area().high.z} * static_cast<float>(cellSize);
    const Vec2 last{count.x - 1, count.z - 1};
    // If 10 heights span 40 columns, x 10 falls on 2.0, the middle of the third height. The
    // maximum with 1 keeps an empty ground from dividing by 0, and the clamp below carries the
    // outermost heights on over the margin.
    const Vec2 point = Vec2{at.x, -at.z} / glm::max(ground, 1.0F) * (last + 1.0F) - 0.5F;
    for (const auto& [cell, share] : cellsAround(glm::clamp(point, Vec2{0}, last))) {
        // At the last height, the cells beyond it have a share of 0, so the fallback adds nothing.
        height += heights.valueOr(cell, 0) * share;
    }
    return height;
}

bool MapPlan::onFenceLine(Column column) const {
    const Column cell = cellOf(column);
    const Column post = Column::under(middleOf({cell.x, cell.z}));
    if (column.x != post.x && column.z != post.z) return false;
    // Finds the cell that the column points to from the post. In cell (2, 1) of size 4 the post is
    // (10, -6), so column (11, -6) looks at cell (3, 1), and (10, -5) at cell (2, 0). The post
    // itself looks at its own cell.
    const Column towards{cell.x + std::clamp(column.x - post.x, -1, 1),
                         cell.z - std::clamp(column.z - post.z, -1, 1)};
    return surfaceOf(towards).fence || surfaceOf(towards).barrier;
}

}  // namespace tessaroon
