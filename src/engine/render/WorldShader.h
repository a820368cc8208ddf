#pragma once

#include <string_view>

#include "render/Gl.h"

namespace tessaroon {

class View;
struct Lighting;

/// A program that draws in the world. Its vertex shader can use:
///
///     vec4 project(vec3 place)      the value for gl_Position
///     vec3 sunAt(vec3 normal)       the sun's light
///     vec3 lightAt(vec3 place, vec3 normal, float sunShare)      sky, lamps and some sun
///     float hazeAt(vec3 place)      from 0 in clear air to 1 where only `hazeColor.rgb` is seen
///     eye.xyz, toSun.xyz, seconds
///
/// Light and haze belong in the vertex shader: with `light = lightAt(...) * (1.0 - h)` and
/// `haze = hazeColor.rgb * h`, a pixel costs only `color * light + haze`.
gl::Program worldProgram(std::string_view vertex, std::string_view fragment);

/// The same, for a vertex shader that works out the whole colour and gives it as `out vec4 shade`.
/// It can use `vec4 hazed(vec3 color, float opacity, vec3 place)`, whose result is premultiplied.
gl::Program worldProgram(std::string_view vertex);

/// Hands a view and its lighting to all world programs.
class WorldUniforms {
public:
    void use(const View& view, const Lighting& lighting);

private:
    gl::Buffer buffer;
};

}  // namespace tessaroon
