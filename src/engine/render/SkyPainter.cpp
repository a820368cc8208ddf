/*
 * Draws a sky that moves with the eye: clouds, a sun in a paler disc and a gradient dome. The
 * constructor builds fixed meshes once, and what changes between frames, such as cover and
 * colours, arrives as uniforms. All three vertex shaders share skyAt, so clouds and sun can fade
 * into the colour that the dome has behind them. They also read the World uniforms, which have to
 * be filled before draw is called.
 */
#include "render/SkyPainter.h"

#include <algorithm>
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "base/Random.h"
#include "render/Forms.h"
#include "render/Mood.h"
#include "render/Rehearsal.h"
#include "render/View.h"
#include "render/WorldShader.h"

namespace tessaroon {
namespace {

constexpr int cloudCount = 44;
constexpr int boxesInCloud = 3;

// The sky travels with the eye. Its lengths are multiples of the view's range.
const std::string skyPrelude = R"(
uniform vec4 zenith, cloudColor;
uniform float range, cover;
out vec4 shade;

float murkAt(vec3 way) { return exp(-max(way.y, 0.0) / (0.001 + 9.0 * fogDensity)); }

vec3 skyAt(vec3 way) {
    float height = 1.0 - pow(1.0 - clamp(way.y - 0.03, 0.0, 0.99), 3.2);
    float nearSun = pow(max(dot(way, toSun.xyz), 0.0), 10.0) * min(height * 4.0, 1.0);
    vec3 clear = mix(hazeColor.rgb, zenith.rgb, height) + sunLight.rgb * nearSun * 0.55;
    return mix(clear, hazeColor.rgb, murkAt(way));
}
)";

// At 3.9 times the range the dome stays just inside the far plane, which View puts at 4. On the
// horizon murkAt gives 1, so the rim is pure haze.
constexpr const char* domeShader = R"(
layout(location = 0) in vec3 way;

void main() {
    shade = vec4(skyAt(way), 1.0);
    gl_Position = project(eye.xyz + way * range * 3.9);
})";

// Cover above 0.6 swells the boxes about their cloud's middle, up to 2.2 times at cover 1. The
// drift turns only x and z, so a cloud keeps its height. Below a way.y of 0.2 the colour fades
// into the sky, completely so at the horizon.
constexpr const char* cloudShader = R"(
layout(location = 0) in vec3 middle;
layout(location = 1) in vec3 offset;
layout(location = 2) in float lit;

void main() {
    float drift = seconds * 0.004;
    vec3 place = middle + offset * (1.0 + 3.0 * max(cover - 0.6, 0.0));
    place.xz = mat2(cos(drift), sin(drift), -sin(drift), cos(drift)) * place.xz;
    vec3 way = normalize(place);
    vec3 color = mix(mix(cloudColor.rgb, zenith.rgb, 0.24), cloudColor.rgb, lit);
    float faint = max(1.0 - smoothstep(0.0, 0.2, way.y), murkAt(way) * 0.7);
    shade = vec4(mix(color, skyAt(way), faint), 1.0);
    gl_Position = project(eye.xyz + place * range);
})";

// The 0.001 keeps the cross product from being zero when the sun is straight overhead. Heat also
// sets the depth: the hot disc lies at 3.6 times the range and the pale one at 3.73, so the hot
// one covers the middle of the other.
constexpr const char* sunShader = R"(
layout(location = 0) in vec3 cornerAndHeat;

void main() {
    vec3 across = normalize(cross(vec3(0.001, 1.0, 0.0), toSun.xyz));
    vec3 way = toSun.xyz - across * cornerAndHeat.x + cross(toSun.xyz, across) * cornerAndHeat.y;
    float heat = cornerAndHeat.z * (1.0 - smoothstep(0.65, 0.9, cover));
    shade = vec4(mix(skyAt(normalize(way)), min(sunLight.rgb * 1.4 + 0.42, 1.0), heat), 1.0);
    gl_Position = project(eye.xyz + way * range * (3.8 - 0.2 * cornerAndHeat.z));
})";

/// Down to the horizon only: below it the picture keeps the haze that it was cleared to.
std::vector<Vec3> domeTriangles() {
    constexpr int sides = 18;
    // Bands are narrow near the horizon, where skyAt changes fastest, because colours are worked
    // out at the corners and only interpolated between them.
    constexpr std::array heights{0.0F, 2.0F, 7.0F, 14.0F, 23.0F, 35.0F, 50.0F, 68.0F, 90.0F};
    const auto way = [&](int side, std::size_t band) {
        return fromEuler({-heights[band], 360.0F * static_cast<float>(side) / sides, 0}) *
               axes::forward;
    };
    std::vector<Vec3> corners;
    for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
        for (int side = 0; side < sides; ++side) {
            corners.insert(corners.end(),
                           {way(side, band), way(side, band + 1), way(side + 1, band + 1),
                            way(side, band), way(side + 1, band + 1), way(side + 1, band)});
        }
    }
    return corners;
}

struct CloudCorner {
    Vec3 middle;
    Vec3 offset;
    float lit;
};

/// A wide slab with a smaller box on top and another at its side. Tops are never seen.
void addCloud(std::vector<CloudCorner>& corners, Vec3 middle, Random& random) {
    // Braces make the random numbers be drawn from left to right; parentheses would leave their
    // order open.
    const Vec3 slab{random.between(0.4F, 0.75F), 0.075F, random.between(0.3F, 0.55F)};
    const Vec3 shift{random.between(-1, 1), 0, random.between(-1, 1)};
    const std::array<std::pair<Vec3, Vec3>, boxesInCloud> boxes{{
        {Vec3(0), slab},
        {slab * (shift * 0.2F + axes::up), slab * Vec3(0.6F, 1.3F, 0.65F)},
        {slab * (glm::normalize(shift) * -0.6F - axes::up * 0.1F), slab * Vec3(0.6F, 0.6F, 0.6F)},
    }};
    for (const auto& [center, size] : boxes) {
        for (const FormCorner& corner : trianglesOf(Form::Box)) {
            // Without its top a box has 5 faces, which makes the 90 corners to a cloud that draw
            // counts with.
            if (corner.normal.y > 0) continue;
            const float lit = corner.normal.y < 0 ? 0.15F : 1 - 0.3F * std::abs(corner.normal.x);
            corners.push_back({middle, center + corner.place * size, lit});
        }
    }
}

/// Any first few of the clouds are spread evenly round the sky.
std::vector<CloudCorner> cloudTriangles() {
    // The steps go to 0, 137.5, 275 and then 52.5 degrees, so later clouds fall into the gaps
    // between earlier ones.
    constexpr float goldenAngle = 137.5F;
    Random random(7);
    std::vector<CloudCorner> corners;
    for (int cloud = 0; cloud < cloudCount; ++cloud) {
        const float height = cloud % 3 == 0 ? random.between(24, 52) : random.between(7, 21);
        const Quat way = fromEuler({-height, goldenAngle * static_cast<float>(cloud), 0});
        addCloud(corners, way * axes::forward * random.between(2.4F, 3), random);
    }
    return corners;
}

/// A disc in a paler one. Each corner is (x, y, heat).
std::vector<Vec3> sunTriangles() {
    std::vector<Vec3> corners;
    for (const auto& [size, heat] : {std::pair{0.12F, 1.0F}, {0.18F, 0.35F}}) {
        for (const FormCorner& corner : trianglesOf(Form::Disc)) {
            corners.emplace_back(Vec2(corner.place) * size, heat);
        }
    }
    return corners;
}

/// Or one that draws nothing, where it is not `wanted`.
gl::Program skyProgram(std::string_view shader, bool wanted) {
    return wanted ? worldProgram(skyPrelude + std::string(shader)) : gl::Program();
}

}  // namespace

SkyPainter::SkyPainter(std::optional<Part> only)
    : domeProgram(skyProgram(domeShader, !only || only == Part::Dome)),
      cloudProgram(skyProgram(cloudShader, !only || only == Part::Clouds)),
      sunProgram(skyProgram(sunShader, !only || only == Part::Sun)),
      dome(sizeof(Vec3), {{3, GL_FLOAT, 0}}),
      clouds(sizeof(CloudCorner), {{3, GL_FLOAT, offsetof(CloudCorner, middle)},
                                   {3, GL_FLOAT, offsetof(CloudCorner, offset)},
                                   {1, GL_FLOAT, offsetof(CloudCorner, lit)}}),
      sun(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
    dome.setVertices(domeTriangles());
    clouds.setVertices(cloudTriangles());
    sun.setVertices(sunTriangles());
}

void SkyPainter::draw(const View& view, const Mood& mood) const {
    // Nearest first, with cloud middles at 2.4 to 3 times the range, so that the depth test can
    // spare the pixels of sun and dome that are hidden.
    for (const Part part : {Part::Clouds, Part::Sun, Part::Dome}) draw(part, view, mood);
}

void SkyPainter::rehearse(const RehearsalStage& stage, Part part) {
    SkyPainter(part).draw(part, stage.view, Mood{});
}

void SkyPainter::draw(Part part, const View& view, const Mood& mood) const {
    const auto index = static_cast<std::size_t>(part);
    // This array and the one of meshes have to follow the order of Part.
    const gl::Program& program = *std::array{&cloudProgram, &sunProgram, &domeProgram}[index];
    program.use();
    program.set("zenith", mood.zenith.channels());
    program.set("cloudColor", mood.cloud.channels());
    program.set("range", view.lens.range);
    program.set("cover", mood.clouds);
    const gl::Mesh& mesh = *std::array{&clouds, &sun, &dome}[index];
    if (part == Part::Dome) {
        // All that is drawn later lies nearer, so the dome's depth would never be asked for.
        glDepthMask(GL_FALSE);
        mesh.draw();
        // Depth writes have to come back on, as a later clear of the depth buffer obeys this mask
        // too.
        glDepthMask(GL_TRUE);
        return;
    }
    if (part == Part::Sun) return mesh.draw();
    constexpr std::size_t cornersInCloud = std::size_t{boxesInCloud} * 5 * 6;
    // Cover decides how many clouds are drawn from the front of the mesh: 0.5 gives 22 clouds, or
    // 1980 corners. The clamp keeps the count within the mesh.
    mesh.draw(0, std::lround(std::clamp(mood.clouds, 0.0F, 1.0F) * cloudCount) * cornersInCloud);
}

}  // namespace tessaroon
