#include "blocks/Landscape.h"

#include "blocks/Landscaping.h"

namespace tessaroon {

namespace {

/// Levels by which a barrier or a fence overtops what is seen of it: more than any jump.
constexpr int guardLevels = 6;
/// The tops of barriers are rounded up to this, so that their boxes merge.
constexpr int barrierRounding = 16;
/// Blocks laid on the ground up to this many levels are a floor; higher ones are a wall.
constexpr int thickestFloor = 2;
constexpr int zoneLevels = 6;

void addMerged(std::vector<Bounds>& boxes, ColumnField<LevelRange>& runs) {
    runs.takeRectangles(
        [&](const ColumnArea& area, LevelRange levels) { boxes.push_back(boxOver(area, levels)); });
}

bool isSolid(const BlockKind* kind) {
    return kind && kind->solid;
}

}  // namespace

Landscape::Landscape(const Node& map, BlockKit& kit)
    : plan(map, kit), terrain(plan), grid(layBlocks(map, plan, terrain, kit)) {}

std::optional<float> Landscape::groundAt(Vec3 point) const {
    const Column at = Column::under(point);
    const int floor = terrain.area().contains(at) ? terrain.floor(at) : 0;
    for (int level = floor; level <= floor + thickestFloor; ++level) {
        if (isSolid(grid.at(at, level - 1)) && !isSolid(grid.at(at, level))) return heightOf(level);
    }
    if (isSolid(grid.at(at, floor - 1))) return heightOf(floor);
    return std::nullopt;
}

bool Landscape::isWalled(Column at) const {
    return terrain.area().contains(at) && terrain.barred(at) && !terrain.surface(at).water;
}

std::vector<LevelRange> Landscape::solidRuns(Column at) const {
    const int bottom = grid.levels().low;
    if (isWalled(at)) {
        // A chasm is guarded up to its rim.
        const int height = std::max(terrain.wallTop(at), terrain.base(at)) + guardLevels - bottom;
        return {{bottom, bottom + (height / barrierRounding + 1) * barrierRounding}};
    }
    std::vector<LevelRange> runs;
    for (int level = bottom; level < grid.top(at); ++level) {
        const BlockKind* kind = grid.at(at, level);
        if (!isSolid(kind)) continue;
        if (runs.empty() || runs.back().high < level) runs.push_back({level, level});
        const int reach = kind->shape == BlockShape::Fence ? guardLevels : 1;
        runs.back().high = std::max(runs.back().high, level + reach);
    }
    return runs;
}

std::vector<Bounds> Landscape::solids() const {
    // The lowest run of every column is merged first, then the few that lie second, and so on.
    std::vector<std::vector<std::pair<Column, LevelRange>>> storeys;
    ColumnField<LevelRange> field(grid.area());
    grid.area().each([&](Column at) {
        const std::vector<LevelRange> runs = solidRuns(at);
        if (runs.empty()) return;
        field[at] = runs.front();
        storeys.resize(std::max(storeys.size(), runs.size() - 1));
        for (std::size_t run = 1; run < runs.size(); ++run)
            storeys[run - 1].emplace_back(at, runs[run]);
    });
    std::vector<Bounds> boxes;
    addMerged(boxes, field);
    for (const auto& storey : storeys) {
        for (const auto& [at, run] : storey) field[at] = run;
        addMerged(boxes, field);
    }
    for (const BlockBox& detail : grid.details) {
        if (detail.kind->solid && !isWalled(Column::under(detail.center())))
            boxes.push_back(detail);
    }
    return boxes;
}

std::vector<Bounds> Landscape::deepWater() const {
    ColumnField<LevelRange> water(terrain.area());
    terrain.area().each([&](Column at) {
        if (terrain.barred(at) && !isWalled(at)) water[at] = {grid.levels().low, terrain.base(at)};
    });
    std::vector<Bounds> boxes;
    addMerged(boxes, water);
    return boxes;
}

std::vector<Bounds> Landscape::zone(std::string_view symbols) const {
    ColumnField<char> inside(terrain.area());
    terrain.area().each([&](Column at) {
        inside[at] = symbols.find(terrain.surface(at).symbol) == std::string_view::npos ? 0 : 1;
    });
    std::vector<Bounds> boxes;
    inside.takeRectangles([&](const ColumnArea& area, char) {
        LevelRange levels{terrain.floor(area.low), terrain.floor(area.low)};
        area.each([&](Column at) {
            levels = {std::min(levels.low, terrain.floor(at)),
                      std::max(levels.high, terrain.floor(at) + zoneLevels)};
        });
        boxes.push_back(boxOver(area, levels));
    });
    return boxes;
}

}  // namespace tessaroon
