#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Color.h"

namespace tessaroon {

class Content;
class Node;

using BlockTexel = std::array<std::uint8_t, 4>;
BlockTexel toTexel(Vec4 channels);

inline constexpr int blockTextureSize = 16;
/// Rows from the top.
using BlockTexture = std::array<BlockTexel, std::size_t{blockTextureSize} * blockTextureSize>;

/// Paints a recipe of `rows`, `noise`, `grain` and `colors` in shades of one colour.
BlockTexture paintBlockTexture(const Node& recipe, Color color, Content& content);

/// A convex polygon of a few corners, in the picture's own terms (x to the right and y down, from 0
/// to 1), outside which no mipmap of the picture holds a texel of alpha 0.5 or more. Empty where
/// none does.
std::vector<Vec2> outlineOf(const BlockTexture& texture);

enum class BlockShape {
    Cube,
    Plant,  ///< Two crossed pictures.
    Fence,  ///< Posts and rails that join their neighbours.
    Water,
    Unseen,  ///< Casts a shadow and may be solid, but is not drawn.
};

/// What a block is made of. Air has no kind: it is a null pointer.
struct BlockKind {
    BlockShape shape = BlockShape::Cube;
    int topTexture = 0;
    int sideTexture = 0;
    Color color;
    bool solid = true;
    bool glows = false;   ///< Is never shaded.
    bool fitted = false;  ///< Shows its side texture once over a whole face, as a door does.
    float shine = 0;      ///< How far it lights its surroundings.
    float mottle = 0;     ///< How much its colour drifts from place to place.
    float height = 1;     ///< Of a plant.
    /// Of a plant's picture, as outlineOf gives it; none stands for the whole picture.
    std::vector<Vec2> outline;
};

}  // namespace tessaroon
