#pragma once

#include <glm/ext/vector_int2.hpp>
#include <vector>

#include "base/Bounds.h"

namespace tessaroon {

class CollisionWorld;

inline constexpr float tileSize = 16;

/// The kinds of walkable ground. Recast keeps 0 for what cannot be walked on.
enum class Footing : unsigned char { Zone = 1, Tripwire = 2, Open = 63 };

/// The part of the world that the shape of a tile depends on: a little more than the tile.
Bounds surroundingsOf(glm::ivec2 tile);

/// The walkable surface of one tile in Detour's format; empty if there is none. The ground in and
/// beside a small trigger is a Tripwire, and that in a larger one a Zone.
std::vector<unsigned char> buildTile(const CollisionWorld& world, glm::ivec2 tile);

}  // namespace tessaroon
