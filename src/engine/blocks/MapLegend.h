#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Node.h"
#include "blocks/Structure.h"

namespace tessaroon {

class BlockKit;

/// What one character of a map stands for. docs/maps.md tells each field.
struct MapSurface {
    /// A plant or a structure, and its chance on each column.
    struct Scatter {
        const BlockKind* plant = nullptr;
        const Structure* structure = nullptr;
        float chance = 0;
    };

    char symbol = ' ';
    const BlockKind* top = nullptr;  ///< Without one there is no ground.
    const BlockKind* side = nullptr;
    const BlockKind* patch = nullptr;
    const BlockKind* wall = nullptr;
    const BlockKind* fence = nullptr;
    const BlockKind* water = nullptr;
    const BlockKind* shore = nullptr;
    const BlockKind* deck = nullptr;
    Vec2 raise{};   ///< At the edge, and far inside.
    Vec2 height{};  ///< Of the wall, likewise.
    float depth = 0;
    float ceiling = 0;
    bool barrier = false;
    bool sharp = false;
    int spacing = 0;
    std::vector<const Structure*> trees;
    std::vector<Scatter> scatter;
    const Structure* structure = nullptr;
    Placement placement;  ///< Of `structure`, but for its origin.
};

/// The meaning of a map's characters: its own `legend` over those that it has in `use`.
class MapLegend {
public:
    MapLegend(const Node& map, BlockKit& kit);

    /// Null for a character without a meaning.
    const MapSurface* find(char symbol) const;

private:
    std::map<char, MapSurface> surfaces;
};

}  // namespace tessaroon
