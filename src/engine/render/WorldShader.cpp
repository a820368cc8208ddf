/*
 * Gives all world shaders the same prelude and uniform block. worldProgram ties each program to
 * one binding point and WorldUniforms::use fills the buffer there, so one call for a view serves
 * every world program drawn after it.
 */
#include "render/WorldShader.h"

#include <string>

#include "render/Lighting.h"
#include "render/View.h"

namespace tessaroon {
namespace {

constexpr GLuint worldBinding = 0;

// Copied byte for byte into the std140 block, so the fields have to keep its order. Lighting
// starts at byte 80 and has to fill the 224 bytes from toSun to the last lamp colour.
struct WorldBlock {
    Mat4 worldToClip;
    Vec4 eye;
    Lighting lighting;
};

// A lamp's w is one over its reach: with 0.25 its light ends 4 units away. The added 0.001 keeps
// normalize off a zero vector at the lamp itself. Without fog, haze is 0.25 halfway from hazeStart
// to hazeEnd.
constexpr std::string_view prelude = R"(
layout(std140) uniform World {
    mat4 worldToClip;
    vec4 eye, toSun, sunLight, skyLight, groundLight, hazeColor;
    float hazeStart, hazeEnd, fogDensity, seconds;
    vec4 lampPlaces[4], lampColors[4];
};

vec4 project(vec3 place) { return worldToClip * vec4(place, 1.0); }

vec3 lampAt(vec4 lamp, vec4 color, vec3 place, vec3 normal) {
    vec3 way = (lamp.xyz - place) * lamp.w;
    float reach = max(1.0 - dot(way, way), 0.0);
    return color.rgb * reach * reach * (0.65 + 0.35 * dot(normal, normalize(way + 0.001)));
}

vec3 sunAt(vec3 normal) { return sunLight.rgb * max(dot(normal, toSun.xyz) * 0.85 + 0.15, 0.0); }

vec3 lightAt(vec3 place, vec3 normal, float sunShare) {
    return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5)
        + sunAt(normal) * sunShare
        + lampAt(lampPlaces[0], lampColors[0], place, normal)
        + lampAt(lampPlaces[1], lampColors[1], place, normal)
        + lampAt(lampPlaces[2], lampColors[2], place, normal)
        + lampAt(lampPlaces[3], lampColors[3], place, normal);
}

float hazeAt(vec3 place) {
    float far = distance(place, eye.xyz);
    float haze = clamp((far - hazeStart) / (hazeEnd - hazeStart), 0.0, 1.0);
    return 1.0 - (1.0 - haze * haze) * exp(-fogDensity * far);
}

vec4 hazed(vec3 color, float opacity, vec3 place) {
    return vec4(mix(min(color, 1.0), hazeColor.rgb, hazeAt(place)), 1.0) * opacity;
}
)";

}  // namespace

gl::Program worldProgram(std::string_view vertex, std::string_view fragment) {
    gl::Program program(std::string(prelude).append(vertex), fragment);
    // GLSL ES 3.00 cannot name the binding in the shader, so it is set for each program.
    glUniformBlockBinding(program.id(), glGetUniformBlockIndex(program.id(), "World"),
                          worldBinding);
    return program;
}

gl::Program worldProgram(std::string_view vertex) {
    return worldProgram(vertex, "in vec4 shade; out vec4 pixel; void main() { pixel = shade; }");
}

void WorldUniforms::use(const View& view, const Lighting& lighting) {
    const WorldBlock block{view.worldToClip, Vec4(view.eye, 1), lighting};
    buffer.fill(GL_UNIFORM_BUFFER, std::as_bytes(std::span(&block, 1)), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, worldBinding, buffer.id());
}

}  // namespace tessaroon
