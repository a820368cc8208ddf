/*
 * Turns a terrain into a filled block grid. layBlocks gathers the structures first, since their
 * extent helps to size the grid, then lays the ground column by column, adds the structures, and
 * plants last, because plant() reads the grid to see what is still uncovered. Random choices come
 * from BlockNoise on column coordinates, so separate passes that ask about one column agree. Level
 * ranges include their low end and leave out their high end.
 */
#include "blocks/Landscaping.h"

#include <glm/common.hpp>
#include <stdexcept>

#include "base/Ranges.h"
#include "blocks/BlockNoise.h"
#include "blocks/StructureReader.h"

namespace tessaroon {

namespace {

constexpr int fenceLevels = 2;
constexpr int ceilingLevels = 6;
/// Deeper in a barrier than this, a tree would be hidden by those in front of it.
constexpr int treeBelt = 11;
/// Of a byte each.
constexpr double mostCells = 64e6;

/// Whether the slot of a `spacing` wide lattice that holds this column has its tree here.
bool isTreeSpot(Column at, int spacing) {
    // With a spacing of 6, play is 4 and the tree of slot 2 stands at 12 to 15, so trees in
    // adjacent slots stay at least 3 columns apart along that axis.
    const Column slot = Column::under(at.middle() / static_cast<float>(spacing));
    const auto play = static_cast<std::size_t>(std::max(1, spacing - 2));
    return at.x == slot.x * spacing + BlockNoise(6).pick(slot.x, slot.z, play) &&
           at.z == slot.z * spacing + BlockNoise(7).pick(slot.x, slot.z, play);
}

/// What is scattered on a column, if anything. Rare plants grow in drifts.
const MapSurface::Scatter* scatterAt(Column at, const MapSurface& surface) {
    // Each entry's salt follows from its place in the list, so inserting or reordering entries
    // changes what grows. The first hit wins; later entries get only the columns passed over.
    int salt = 20;
    for (const MapSurface::Scatter& scatter : surface.scatter) {
        const BlockNoise noise(++salt);
        float chance = scatter.chance;
        if (scatter.plant && chance < 0.5F) {
            // A chance of 0.1 becomes 0.07 where the noise is 0, and nothing where it is -0.25.
            chance *= std::max(0.0F, 0.7F + 3 * noise.smooth(at.middle().x, at.middle().z, 6));
        }
        if (noise.at(at.x, at.z) < chance) return &scatter;
    }
    return nullptr;
}

const Structure* growthAt(Column at, const Terrain& terrain) {
    const MapSurface& surface = terrain.surface(at);
    if (terrain.cleared(at) || (surface.wall && terrain.inset(at) > treeBelt)) return nullptr;
    // The blank surface has a spacing of 0, so the check for trees must come before isTreeSpot
    // divides by it.
    if (!surface.trees.empty() && isTreeSpot(at, surface.spacing)) {
        return surface.trees[BlockNoise(8).pick(at.x, at.z, surface.trees.size())];
    }
    // Away from the edge, so that nothing solid narrows a path.
    const MapSurface::Scatter* scatter = terrain.inset(at) > 2 ? scatterAt(at, surface) : nullptr;
    // Null when a plant was drawn; plant() finds it later through the same scatterAt.
    return scatter ? scatter->structure : nullptr;
}

Structure gatherStructures(const Terrain& terrain) {
    Structure all;
    terrain.area().each([&](Column at) {
        const Structure* growth = growthAt(at, terrain);
        if (!growth) return;
        const int level = terrain.surface(at).water ? terrain.base(at) : terrain.earth(at);
        all.add(*growth, {{at.x, heightOf(level), at.z}, BlockNoise(9).pick(at.x, at.z, 4)});
    });
    for (const MapPlan::Site& site : terrain.sites) all.add(*site.structure, site.placement);
    return all;
}

LevelRange ceilingAt(Column at, const Terrain& terrain) {
    // The shifts give each 4 by 4 patch of columns one lump of 0 to 2 levels. The base is rounded
    // down to even, 7 to 6, so that not every step of the ground shows overhead.
    const int lump = BlockNoise(10).pick(at.x >> 2, at.z >> 2, 3);
    const int low = (terrain.base(at) & ~1) + levelAt(terrain.surface(at).ceiling);
    return {low + (terrain.surface(at).sharp ? 0 : lump), low + ceilingLevels};
}

BlockGrid gridFor(const Node& map, const Terrain& terrain, const BlockBox& built) {
    LevelRange levels{levelAt(built.min.y) - 1, levelAt(built.max.y) + 1};
    terrain.area().each([&](Column at) {
        // Two levels below the lowest earth leave room for its top block and one block of side
        // beneath it.
        levels.low = std::min(levels.low, terrain.earth(at) - 2);
        levels.high =
            std::max({levels.high, terrain.wallTop(at) + fenceLevels, ceilingAt(at, terrain).high});
    });
    const ColumnArea land = terrain.area();
    const ColumnArea rest = built.columns().grown(1);
    const ColumnArea area{{std::min(land.low.x, rest.low.x), std::min(land.low.z, rest.low.z)},
                          {std::max(land.high.x, rest.high.x), std::max(land.high.z, rest.high.z)}};
    // Reckoned in double, as the product can exceed an int, and before the grid is made. 1000 by
    // 1000 columns pass with 64 levels and fail with 65.
    if (static_cast<double>(area.width()) * area.depth() * (levels.high - levels.low) > mostCells) {
        map.fail("the map and what is built on it are too large");
    }
    return {area, levels};
}

const BlockKind* topAt(Column at, const Terrain& terrain) {
    const MapSurface& surface = terrain.surface(at);
    if (terrain.shore(at)) return terrain.shore(at);
    const bool patched =
        surface.patch && BlockNoise(11).smooth(at.middle().x, at.middle().z, 7) > 0.4F;
    return patched ? surface.patch : surface.top;
}

/// A deck has a rail wherever it borders on open water.
bool isRailed(Column at, const Terrain& terrain) {
    return ranges::any_of(at.neighbours(), [&](Column next) {
        return terrain.area().contains(next) && terrain.surface(next).water &&
               !terrain.surface(next).deck;
    });
}

void layColumn(BlockGrid& grid, Column at, const MapPlan& plan, const Terrain& terrain) {
    const MapSurface& surface = terrain.surface(at);
    const int earth = terrain.earth(at);
    const int floor = terrain.floor(at);
    // With earth at 10, side fills up to level 8, the top is level 9, and water with a base of 12
    // takes levels 10 and 11.
    grid.fill(at, {grid.levels().low, earth - 1}, surface.side);
    grid.fill(at, {earth - 1, earth}, topAt(at, terrain));
    if (surface.water) grid.fill(at, {earth, terrain.base(at)}, surface.water);
    if (surface.deck) grid.fill(at, {floor - 1, floor}, surface.deck);
    if (surface.wall) grid.fill(at, {earth, terrain.wallTop(at)}, surface.wall);
    if (surface.ceiling > 0) grid.fill(at, ceilingAt(at, terrain), surface.side);
    if (surface.fence && (surface.deck ? isRailed(at, terrain) : plan.onFenceLine(at))) {
        grid.fill(at, {floor, floor + fenceLevels}, surface.fence);
    }
}

void plant(BlockGrid& grid, Column at, const Terrain& terrain) {
    const MapSurface::Scatter* scatter = scatterAt(at, terrain.surface(at));
    if (!scatter || !scatter->plant) return;
    const int level = terrain.wallTop(at);
    // Plants that cover their ground mark a zone, and so grow on shores too.
    if (terrain.shore(at) && scatter->chance < 0.5F) return;
    // Without a wall, the block below must still be the ground's own top; another kind there, such
    // as water or part of a structure, keeps plants off.
    const bool bare = terrain.surface(at).wall || grid.at(at, level - 1) == topAt(at, terrain);
    if (!bare || grid.at(at, level)) return;
    grid.fill(at, {level, level + 1}, scatter->plant);
    if (scatter->plant->shine > 0) {
        const Vec3 spot = at.middle(heightOf(level + 1));
        grid.lamps.push_back({{spot, spot}, scatter->plant});
    }
}

}  // namespace

BlockGrid layBlocks(const Node& map, const MapPlan& plan, const Terrain& terrain, BlockKit& kit) {
    Structure built = gatherStructures(terrain);
    built.add(readStructure(map["build"], kit), {});
    BlockGrid grid = gridFor(map, terrain, built.bounds());
    try {
        terrain.area().each([&](Column at) { layColumn(grid, at, plan, terrain); });
        grid.add(built);
        terrain.area().each([&](Column at) { plant(grid, at, terrain); });
    } catch (const std::length_error& error) {
        map.fail(error.what());
    }
    return grid;
}

}  // namespace tessaroon
