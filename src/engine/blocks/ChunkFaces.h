#pragma once

#include <vector>

#include "blocks/BlockGrid.h"

namespace tessaroon {

/// The faces that can be seen of the cells in an area. Equal neighbours are merged into one, and
/// details whose middle lies in the area come with them.
std::vector<BlockFace> visibleFaces(const BlockGrid& grid, const ColumnArea& area);

}  // namespace tessaroon
