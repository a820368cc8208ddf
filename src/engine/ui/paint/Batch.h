#pragma once

#include <span>
#include <vector>

#include "render/Gl.h"

namespace tessaroon {

/// Collects flat polygons and draws them in order, with one call for each run of one brush.
class Batch {
public:
    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        Vec4 color;  ///< Premultiplied.
    };

    Batch();

    /// A convex polygon. The texture may be null, and otherwise has to last until `flush`. A sharp
    /// one lays a texel on each pixel, and is read without filtering.
    void add(std::span<const Vertex> corners, const gl::Texture* texture, bool dull,
             bool sharp = false);

    /// Blends what was collected into the picture, seen from either side.
    void flush(bool testDepth);

    /// The ways in which a polygon can be drawn, with and without its texture's filter. The last
    /// greys its picture, as a button that cannot be pressed is drawn.
    static constexpr std::size_t brushCount = 6;
    /// Draws a polygon with one brush, over a picture of the world as it is when the display is
    /// drawn over it, or in it.
    static void rehearse(bool testDepth, std::size_t brush);

private:
    enum class Shader { Plain, Textured, Dull };

    struct Brush {
        Shader shader;
        const gl::Texture* texture;
        bool opaque = false;
        bool sharp = false;

        bool operator==(const Brush&) const = default;
    };

    struct Run {
        Brush brush;
        std::size_t first;
        std::size_t count;
    };

    std::vector<gl::Program> programs;
    gl::Name unfiltered{glGenSamplers, glDeleteSamplers};
    gl::Texture white;
    gl::Mesh mesh;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace tessaroon
