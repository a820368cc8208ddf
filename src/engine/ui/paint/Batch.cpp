/*
 * Gathers polygons as triangles in runs of one brush, and draws the runs from one shared mesh.
 * `add` chooses the brush and looks for an earlier run that can take the polygon without changing
 * the picture. `flush` uploads all the vertices, draws the runs in order and empties the batch.
 * Textures are kept as pointers between the two. `rehearse` sends a single square down the same
 * path.
 */
#include "ui/paint/Batch.h"

#include <algorithm>
#include <array>
#include <glm/vector_relational.hpp>
#include <iterator>
#include <string>

#include "base/Ranges.h"
#include "render/Pass.h"

namespace tessaroon {

namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 tint;
void main() {
    gl_Position = position;
    at = uv;
    tint = color;
})";

/// How a pixel gets its colour, in the order of `Batch::Shader`. Without a GPU every operation here
/// counts, so each polygon is given the simplest that will do.
constexpr std::array pixelColors{"tint", "tint * texture(picture, at)",
                                 "dulled(tint * texture(picture, at))"};

/// Opacity adds to the grey of a dull colour, so that it looks pale as well.
std::string fragmentShader(const std::string& color) {
    return R"(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 pixel;
vec4 dulled(vec4 color) { return vec4(vec3(dot(color, vec4(0.21, 0.39, 0.08, 0.22))), color.a); }
void main() { pixel = )" +
           color + "; }";
}

constexpr std::uint32_t whitePixel = 0xFFFFFFFF;

/// Switches a GL capability for as long as it lives.
class Switched {
public:
    Switched(GLenum capability, bool on)
        : capability(capability), wasOn(glIsEnabled(capability) == GL_TRUE) {
        set(on);
    }
    // A copy would put the old state back a second time, perhaps too early.
    Switched(const Switched&) = delete;
    Switched& operator=(const Switched&) = delete;
    ~Switched() { set(wasOn); }

    void set(bool on) const { (on ? glEnable : glDisable)(capability); }

private:
    GLenum capability;
    bool wasOn;
};

}  // namespace

// The three attributes match the locations 0 to 2 of the vertex shader, and the programs are
// stored so that a `Shader` value is their index.
Batch::Batch()
    : white({1, 1}, &whitePixel),
      mesh(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                            {2, GL_FLOAT, offsetof(Vertex, uv)},
                            {4, GL_FLOAT, offsetof(Vertex, color)}}) {
    for (const char* color : pixelColors)
        programs.emplace_back(vertexShader, fragmentShader(color));
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(*unfiltered, filter, GL_NEAREST);
    // A bound sampler replaces the texture's own wrapping along with its filter, and would repeat
    // the picture by default.
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(*unfiltered, wrap, GL_CLAMP_TO_EDGE);
}

// Starts with low above high, so that the first corner sets both.
Batch::Reach Batch::Reach::of(std::span<const Vertex> corners) {
    Reach reach;
    for (const Vertex& corner : corners) {
        // A corner behind the eye could project anywhere.
        if (corner.position.w <= 0)
            return {Vec2{std::numeric_limits<float>::lowest()},
                    Vec2{std::numeric_limits<float>::max()}};
        const Vec2 point = Vec2(corner.position) / corner.position.w;
        reach.low = glm::min(reach.low, point);
        reach.high = glm::max(reach.high, point);
    }
    return reach;
}

void Batch::Reach::add(const Reach& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

bool Batch::Reach::meets(const Reach& other) const {
    // A pixel whose centre lies just outside both may still be shared by two polygons' edges.
    constexpr float margin = 1e-3F;
    // Compares bounding boxes, which may meet where the polygons themselves do not. That can cost
    // an extra run, but does not disturb the order of drawing.
    return glm::all(glm::lessThanEqual(low, other.high + margin)) &&
           glm::all(glm::lessThanEqual(other.low, high + margin));
}

void Batch::add(std::span<const Vertex> corners, const gl::Texture* texture, bool dull,
                bool sharp) {
    if (corners.size() < 3) return;
    const auto isOpaque = [](const Vertex& corner) { return corner.color.a >= 1; };
    // Never marked opaque, since the texture may have transparent pixels whatever the corners'
    // colours are.
    Brush brush{dull ? Shader::Dull : Shader::Textured, texture, false, sharp};
    // A plain polygon also forgets `sharp`, which would otherwise split runs that draw alike.
    if (texture == nullptr && !dull)
        brush = {Shader::Plain, nullptr, ranges::all_of(corners, isOpaque)};

    const Reach reach = Reach::of(corners);
    auto joined = runs.end();
    // Goes back from the newest run. Joining an older one means being drawn beneath all runs after
    // it, so the search ends at the first that the polygon meets. The brush is compared first,
    // because within a run the order is kept and overlap does no harm. With runs of brushes A and
    // B, a new polygon of A joins the first if it is clear of B, and otherwise starts a third run.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->brush == brush) {
            // The base of a reverse iterator points one past its element.
            joined = std::prev(run.base());
            break;
        }
        if (run->reach.meets(reach)) break;
    }
    if (joined == runs.end()) joined = runs.insert(runs.end(), {brush, {}, {}});
    joined->reach.add(reach);
    // A fan around the first corner, which is why the polygon must be convex: 5 corners give 3
    // triangles, or 9 vertices.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        joined->vertices.insert(joined->vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Batch::flush(bool testDepth) {
    if (runs.empty()) return;
    // These three put the former states back when the function ends.
    const Switched depth(GL_DEPTH_TEST, testDepth);
    const Switched culling(GL_CULL_FACE, false);
    const Switched blending(GL_BLEND, true);
    // Colours are premultiplied, so the source is added as it is and only the picture beneath is
    // dimmed by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    vertices.clear();
    for (const Run& run : runs)
        vertices.insert(vertices.end(), run.vertices.begin(), run.vertices.end());
    // One upload serves all runs, which lie in it one after another; `first` keeps track of where
    // each begins.
    mesh.setVertices(vertices, GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const Run& run : runs) {
        programs[static_cast<std::size_t>(run.brush.shader)].use();
        if (run.brush.shader != Shader::Plain) {
            (run.brush.texture != nullptr ? *run.brush.texture : white).bind();
            // Without a GPU a filtered texel costs several times one that is read as it is.
            glBindSampler(0, run.brush.sharp ? *unfiltered : 0);
        }
        // An opaque run replaces what lies beneath, so it can do without blending.
        blending.set(!run.brush.opaque);
        mesh.draw(first, run.vertices.size());
        first += run.vertices.size();
    }
    // Otherwise the sampler of the last run would override the filters of textures that are drawn
    // with this unit later.
    glBindSampler(0, 0);
    vertices.clear();
    // Also lets go of the texture pointers, which need not stay valid after this.
    runs.clear();
}

void Batch::rehearse(bool testDepth, std::size_t brush) {
    // Most pictures of the display are of sizes that are no powers of two.
    const glm::ivec2 size{3, 5};
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y, whitePixel);
    const gl::Texture flat(size, pixels.data());
    const gl::Texture mipmapped(size, pixels.data(), gl::Filter::LinearMipmaps);
    struct Way {
        float opacity;
        const gl::Texture* texture;
        bool dull;
        bool sharp;
    };
    // Differences in opacity, texture, dullness and sharpness lead `add` to each kind of brush.
    // The two filtered textures differ only in their use of mipmaps.
    const std::array<Way, brushCount> ways{{{1, nullptr, false, false},
                                            {0.5F, nullptr, false, false},
                                            {1, &flat, false, false},
                                            {1, &flat, false, true},
                                            {1, &mipmapped, false, false},
                                            {1, &flat, true, false}}};
    // Throws if the number is not below `brushCount`.
    const Way& way = ways.at(brush);
    // White, premultiplied: all four channels equal the opacity, so 0.5 gives a plain brush that
    // blends.
    const Vec4 color(way.opacity);
    const std::array<Vertex, 4> square{{{{-0.5F, -0.5F, 0, 1}, {0, 0}, color},
                                        {{0.5F, -0.5F, 0, 1}, {1, 0}, color},
                                        {{0.5F, 0.5F, 0, 1}, {1, 1}, color},
                                        {{-0.5F, 0.5F, 0, 1}, {0, 1}, color}}};
    endPicture();
    // A batch of its own holds nothing but this square, and the textures above outlive its flush.
    Batch batch;
    batch.add(square, way.texture, way.dull, way.sharp);
    batch.flush(testDepth);
}

}  // namespace tessaroon
