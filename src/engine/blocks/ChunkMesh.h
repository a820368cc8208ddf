#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <vector>

#include "blocks/BlockGrid.h"

namespace tessaroon {

/// The quads of one area of a grid. Light is baked into a small picture with a patch for each quad,
/// not into the vertices, so that a shadow never splits a merged face.
struct ChunkMesh {
    struct Vertex {
        Vec3 position;
        Vec3 texture;                        ///< u, v and which texture.
        std::array<std::uint16_t, 2> light;  ///< In the light picture, as shares of it.
        BlockTexel
            plantLight;  ///< Plants cover each other many times, and so go without that picture.
        std::array<std::int8_t, 4> normal;  ///< The fourth is set on what glows.
    };

    /// A run of triangles that are drawn together, as indices.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Where each run's quads are.
    struct Layout {
        /// Every side, the slopes and, if wanted, the fine quads, which lie in that order one after
        /// the other: all that the solid program draws, in one draw, since a draw costs more than
        /// the GPU's work on the faces that face away, which it culls.
        Run solid(bool withFine) const;
        /// The plants, roughly nearest first.
        Run plantsAlong(Vec3 gaze) const;

        std::array<Run, 6> sides;  ///< Facing +x, -x, +y, -y, +z and -z.
        Run slopes;
        Run fine;                   ///< Too small to be missed from afar.
        std::array<Run, 4> plants;  ///< All, in order for one who looks along +x, -x, +z and -z.
        Run water;
        Bounds bounds = Bounds::none();
    };

    /// Four to a quad, in the order of a BlockFace's corners; a plant has as many as the outline of
    /// its picture.
    std::vector<Vertex> vertices;
    /// Six to a quad, and three to each triangle of a plant's outline. Runs count in these.
    std::vector<std::uint32_t> indices;
    Layout layout;
    glm::ivec2 lightSize{};
    std::vector<BlockTexel> light;  ///< The channels are those of BakedLight.
};

ChunkMesh meshChunk(const BlockGrid& grid, const ColumnArea& area, Vec3 toSun);

}  // namespace tessaroon
