/*
 * Builds the corner lists of the simple bodies once, on first use, and hands out references that
 * stay valid from then on. The flat forms are made of points on a unit circle or square, scaled to
 * a radius or half side of 0.5. The box is six turned copies of the quad, and the ball a grid of
 * sides and bands.
 */
#include "render/Forms.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tessaroon {
namespace {

using Corners = std::vector<FormCorner>;

constexpr int roundSides = 12;

// Takes the corners in order around the edge; both triangles keep that direction.
void addQuad(Corners& corners, const std::array<FormCorner, 4>& quad) {
    for (const int index : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[index]);
}

// Facing +Z, the viewer has +X on the left, so place (0.5, 0.5) is the top left and gets uv (0,
// 0).
FormCorner flat(Vec2 place) {
    return {Vec3(place, 0), axes::forward, 0.5F - place};
}

/// Clockwise from the top, as seen from +Z.
Vec2 round(int step, int steps) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
    return {-std::sin(angle), std::cos(angle)};
}

Corners quad() {
    Corners corners;
    addQuad(corners,
            {flat({0.5F, 0.5F}), flat({-0.5F, 0.5F}), flat({-0.5F, -0.5F}), flat({0.5F, -0.5F})});
    return corners;
}

/// Every other point of the outline lies at `notch` from the middle.
Corners fan(int sides, float notch) {
    // An even side count is needed for a notch other than 0.5: the last point, `sides`, must have
    // the same radius as point 0.
    const auto point = [&](int side) {
        return flat(round(side, sides) * (side % 2 ? notch : 0.5F));
    };
    Corners corners;
    for (int side = 0; side < sides; ++side) {
        corners.insert(corners.end(), {flat({0, 0}), point(side), point(side + 1)});
    }
    return corners;
}

Corners ring() {
    constexpr float hole = 0.38F;
    Corners corners;
    for (int side = 0; side < roundSides; ++side) {
        const Vec2 from = round(side, roundSides);
        const Vec2 to = round(side + 1, roundSides);
        addQuad(corners, {flat(from * hole), flat(from / 2.0F), flat(to / 2.0F), flat(to * hole)});
    }
    return corners;
}

Corners box() {
    Corners corners;
    for (const Vec2 turn : {Vec2(0, 0), {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}}) {
        const Quat side = fromEuler(Vec3(turn, 0));
        for (const FormCorner& corner : quad()) {
            // A corner becomes (±1, ±1, 1) before the turn. Rounding removes what sine and cosine
            // leave over, so neighbouring faces meet exactly at ±0.5.
            corners.push_back({glm::round(side * (corner.place * 2.0F + corner.normal)) / 2.0F,
                               glm::round(side * corner.normal), corner.uv});
        }
    }
    return corners;
}

Corners ball() {
    constexpr int bands = 8;
    const auto point = [](int side, int band) {
        const Vec2 uv = Vec2(side, band) / Vec2(roundSides, bands);
        const Vec3 normal = fromEuler({uv.y * 180 - 90, 180 - uv.x * 360, 0}) * axes::forward;
        return FormCorner{normal / 2.0F, normal, uv};
    };
    Corners corners;
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < roundSides; ++side) {
            // At either pole two corners coincide, and one of the quad's triangles has no area.
            addQuad(corners, {point(side, band), point(side + 1, band), point(side + 1, band + 1),
                              point(side, band + 1)});
        }
    }
    return corners;
}

}  // namespace

const std::vector<FormCorner>& trianglesOf(Form form) {
    // In the order of `Form`, whose value is the index.
    static const std::array forms{box(),  ball(),       quad(), fan(roundSides, 0.5F),
                                  ring(), fan(8, 0.17F)};
    return forms[static_cast<std::size_t>(form)];
}

}  // namespace tessaroon
