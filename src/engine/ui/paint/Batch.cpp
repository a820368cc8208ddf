#include "ui/paint/Batch.h"

#include <string>

namespace tessaroon {

namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float dullness;
out vec2 at;
out vec4 tint;
flat out float dull;
void main() {
    gl_Position = position;
    at = uv;
    tint = color;
    dull = dullness;
})";

std::string fragmentShader(const std::string& color) {
    return R"(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
flat in float dull;
out vec4 pixel;
void main() {
    vec4 color = )" +
           color + R"(;
    float grey = dot(color, vec4(0.21, 0.39, 0.08, 0.22));
    pixel = vec4(mix(color.rgb, grey * vec3(1.0, 0.98, 1.02), dull), color.a);
})";
}

/// Switches a GL capability for as long as it lives.
class Switched {
public:
    Switched(GLenum capability, bool on)
        : capability(capability), wasOn(glIsEnabled(capability) == GL_TRUE) {
        set(on);
    }
    Switched(const Switched&) = delete;
    Switched& operator=(const Switched&) = delete;
    ~Switched() { set(wasOn); }

private:
    void set(bool on) const { (on ? glEnable : glDisable)(capability); }

    GLenum capability;
    bool wasOn;
};

}  // namespace

Batch::Batch()
    : plain(vertexShader, fragmentShader("tint")),
      textured(vertexShader, fragmentShader("tint * texture(picture, at)")),
      mesh(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                            {2, GL_FLOAT, offsetof(Vertex, uv)},
                            {4, GL_FLOAT, offsetof(Vertex, color)},
                            {1, GL_FLOAT, offsetof(Vertex, dullness)}}) {}

void Batch::add(std::span<const Vertex> corners, const gl::Texture* texture) {
    if (runs.empty() || runs.back().texture != texture) {
        runs.push_back({texture, vertices.size(), 0});
    }
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
    runs.back().count = vertices.size() - runs.back().first;
}

void Batch::flush(bool testDepth) {
    if (runs.empty()) return;
    const Switched depth(GL_DEPTH_TEST, testDepth);
    const Switched culling(GL_CULL_FACE, false);
    const Switched blending(GL_BLEND, true);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    mesh.setVertices(vertices, GL_STREAM_DRAW);
    for (const Run& run : runs) {
        (run.texture != nullptr ? textured : plain).use();
        if (run.texture != nullptr) run.texture->bind();
        mesh.draw(run.first, run.count);
    }
    vertices.clear();
    runs.clear();
}

}  // namespace tessaroon
