#pragma once

#include "blocks/Terrain.h"

namespace tessaroon {

/// Fills a grid with a map's earth, water, plants, trees and structures.
BlockGrid layBlocks(const Node& map, const MapPlan& plan, const Terrain& terrain, BlockKit& kit);

}  // namespace tessaroon
