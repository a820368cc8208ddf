#pragma once

#include <limits>
#include <span>
#include <vector>

#include "render/Gl.h"

namespace tessaroon {

/// Collects flat polygons and draws them with one call for each run of one brush. A polygon joins
/// an earlier run of its brush when nothing collected since then covers any of its pixels, so
/// that the picture is the same as if each had been drawn in turn. Without a GPU each change of
/// texture, program or blending costs about as much as drawing thousands of pixels.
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

    /// Where on the screen polygons may cover pixels, in normalised device coordinates.
    struct Reach {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};

        static Reach of(std::span<const Vertex> corners);
        void add(const Reach& other);
        bool meets(const Reach& other) const;
    };

    struct Run {
        Brush brush;
        std::vector<Vertex> vertices;
        Reach reach;
    };

    std::vector<gl::Program> programs;
    gl::Name unfiltered{glGenSamplers, glDeleteSamplers};
    gl::Texture white;
    gl::Mesh mesh;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace tessaroon
