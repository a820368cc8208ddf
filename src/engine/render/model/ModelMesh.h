#pragma once

#include <cstdint>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "base/Bounds.h"
#include "base/Color.h"

namespace tessaroon {

class Node;
struct ModelFile;

/// The triangles of a model, in the coordinates of its file.
struct ModelMesh {
    struct Vertex {
        Vec3 place;
        Vec3 normal;
        glm::u8vec4 color;
        float glow;
        float part;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t solidIndices = 0;  ///< The triangles after these can be seen through.
    std::vector<Bounds> partBounds;
    Bounds restBounds = Bounds::none();  ///< In blocks.
};

/// Leaves out the faces that lie within another box of their part. Where two boxes share a
/// surface, the later one shows.
ModelMesh meshModel(const ModelFile& model, const std::function<Color(const Node&)>& colorOf);

}  // namespace tessaroon
