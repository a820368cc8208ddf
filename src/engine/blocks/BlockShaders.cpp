/*
 * Builds the programs for solid blocks, plants and water from one pair of shader texts, told apart
 * by a #define, and keeps the block pictures on the GPU as an array texture. Plants get their
 * baked light per vertex, while the other two read it per pixel from the light picture.
 */
#include "blocks/BlockShaders.h"

#include <fmt/core.h>

#include "render/WorldShader.h"

namespace tessaroon {

namespace {

/// For both stages. `baked` has the channels of a BakedLight.
constexpr std::string_view bakedLight = R"(
vec3 lightOf(vec3 shade, vec3 sun, vec3 lamp, vec4 baked) {
    return (shade + sun * baked.g + lamp * baked.b) * baked.r;
}

vec3 tintOf(vec4 baked) { return mix(vec3(0.76, 0.89, 1.0), vec3(1.24, 1.11, 1.0), baked.a); }
)";

// In PLANTS, `tip` is 1 at the top of the picture and 0 at its foot, so plants sway from the top
// while the foot stands still. They sink between 25.5 and 34 from the eye. A normal.w of 1 sets
// the shade to white, takes away the sun and thins the haze: a hazy of 0.5 becomes 0.425.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 textureAt;
layout(location = 2) in vec2 lightPlace;
layout(location = 3) in vec4 plantLight;
layout(location = 4) in vec4 normal;
uniform mat4 toWorld;
uniform vec3 lampColor;
out vec2 uv, lightUv;
out vec3 shade, haze;
out float clear;
flat out float layer;
flat out vec3 sun, lamp;

void main() {
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    uv = textureAt.xy;
    lightUv = lightPlace;
#ifdef PLANTS
    float tip = 1.0 - textureAt.y;
    place.xz += tip * 0.07 * sin(seconds * vec2(1.9, 1.3) + place.x * 0.6 + place.z * 0.4);
    place.y -= tip * 1.2 * smoothstep(PLANT_RANGE * 0.75, PLANT_RANGE, distance(place, eye.xyz));
#endif
#ifdef WATER
    uv = uv * 0.5 + vec2(seconds * 0.05, sin(seconds * 0.8) * 0.05);
#endif
    vec3 facing = normalize(mat3(toWorld) * normal.xyz);
    vec3 unlit = lightAt(place, facing, 0.0);
    float hazy = hazeAt(place);
    hazy *= 1.0 - 0.3 * normal.w * (1.0 - hazy);
    // Walls and undersides catch some light from the sunny ground.
    vec3 bounced = sunLight.rgb * 0.2 * (1.0 - facing.y);
    shade = mix(unlit + bounced, vec3(1.0), normal.w);
    sun = max(sunAt(facing) - bounced * 0.5, 0.0) * (1.0 - normal.w);
    // Lamps fill what the daylight leaves, so they hardly show at noon.
    lamp = lampColor * clamp(1.9 - unlit.g * 2.05 - sunLight.g, 0.0, 1.0);
    haze = hazeColor.rgb * hazy;
    clear = 1.0 - hazy;
#ifdef PLANTS
    shade = lightOf(shade, sun, lamp, plantLight) * tintOf(plantLight) * clear;
#endif
    layer = textureAt.z;
    gl_Position = project(place);
}
)";

// Plants have `clear` in their shade already, so only the other variants multiply by it here.
// Water has its depth in baked.a: at 0 it is all foam with an opacity of 0.85, foam ends at about
// 0.22, and at 0.5 the opacity is 0.605. Its colour comes out already multiplied by the opacity,
// so the blending must not do so again.
constexpr std::string_view fragmentShader = R"(
uniform highp sampler2DArray blocks;
uniform sampler2D lights;
in vec2 uv, lightUv;
in vec3 shade, haze;
in float clear;
flat in float layer;
flat in vec3 sun, lamp;
out vec4 pixel;

void main() {
    vec4 color = texture(blocks, vec3(uv, layer));
#ifdef PLANTS
    if (color.a < 0.5) discard;
    pixel = vec4(color.rgb * shade + haze, 1.0);
#else
    vec4 baked = texture(lights, lightUv);
    vec3 light = lightOf(shade, sun, lamp, baked) * clear;
#endif
#ifdef WATER
    float foam = max(1.0 - baked.a * 4.5, 0.0);
    vec3 water = color.rgb + vec3(0.08, 0.22, 0.0) * (1.0 - baked.a);
    float opacity = max(mix(0.35, 0.86, baked.a), foam * 0.85);
    pixel = vec4(mix(water, vec3(1.0), foam) * light + haze, 1.0) * opacity;
#endif
#ifdef SOLID
    pixel = vec4(color.rgb * tintOf(baked) * light + haze, 1.0);
#endif
}
)";

gl::Program variant(std::string_view name, bool wanted) {
    if (!wanted) return {};
    // The format gives 34.0 rather than 34, which makes it a float in GLSL.
    const std::string head =
        fmt::format("#define {}\n#define PLANT_RANGE {:.1f}\n{}", name, plantRange, bakedLight);
    gl::Program program =
        worldProgram(head + std::string(vertexShader), head + std::string(fragmentShader));
    // The program must be in use before its uniform is set. `blocks` is left at the default, unit
    // 0, where bind puts the pictures.
    program.use();
    program.set("lights", 1);
    return program;
}

}  // namespace

BlockShaders::BlockShaders(const gl::Program BlockShaders::*only)
    : solid(variant("SOLID", !only || only == &BlockShaders::solid)),
      plants(variant("PLANTS", !only || only == &BlockShaders::plants)),
      water(variant("WATER", !only || only == &BlockShaders::water)) {}

void BlockShaders::bind(const std::vector<BlockTexture>& textures) {
    const auto layers = static_cast<int>(textures.size());
    // The kit only ever appends pictures, so a changed count is enough to tell that there are new
    // ones. The whole array is then uploaded again.
    if (!uploaded || uploaded->layers() != layers) {
        uploaded.emplace(blockTextureSize, layers, textures.data());
    }
    uploaded->bind();
}

}  // namespace tessaroon
