#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "blocks/Terrain.h"

namespace tessaroon {

/// A map file, built: its blocks, what stops a walker, and the height of its ground.
/// Everything is in the map's own space.
class Landscape {
public:
    Landscape(const Node& map, BlockKit& kit);

    /// The height that one stands at, if the map has ground there.
    std::optional<float> groundAt(Vec3 point) const;

    /// Few boxes that together hold all that is solid, and the barriers.
    std::vector<Bounds> solids() const;

    /// The water that walkers keep out of.
    std::vector<Bounds> deepWater() const;

    /// Boxes that stand on exactly the columns of those characters, none overlapping another.
    std::vector<Bounds> zone(std::string_view symbols) const;

    const MapPlan plan;
    const Terrain terrain;
    const BlockGrid grid;

private:
    bool isWalled(Column at) const;
    std::vector<LevelRange> solidRuns(Column at) const;
};

}  // namespace tessaroon
