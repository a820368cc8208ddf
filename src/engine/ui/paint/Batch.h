#pragma once

#include <span>
#include <vector>

#include "render/Gl.h"

namespace tessaroon {

/// Collects flat polygons and draws them in order, with one call for each run of one texture.
class Batch {
public:
    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        Vec4 color;  ///< Premultiplied.
        float dullness;
    };

    Batch();

    /// A convex polygon. The texture may be null, and otherwise has to last until `flush`.
    void add(std::span<const Vertex> corners, const gl::Texture* texture);

    /// Blends what was collected into the picture, seen from either side.
    void flush(bool testDepth);

private:
    struct Run {
        const gl::Texture* texture;
        std::size_t first;
        std::size_t count;
    };

    gl::Program plain;
    gl::Program textured;
    gl::Mesh mesh;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace tessaroon
