/*
 * Builds roofs from flat slopes around the middle of the roof box's base. One south slope is made
 * at a time and turned into place by quarter turns, so the other sides need no geometry of their
 * own. A single layer of boxes is then added as the attic.
 */
#include "blocks/Roofs.h"

#include <glm/common.hpp>

namespace tessaroon {

namespace {

constexpr float thickness = 0.35F;
/// How far a gable roof juts out over its end walls.
constexpr float overhang = 1;

Placement turnedAbout(const Roof& roof, int quarterTurns) {
    return {{roof.box.center().x, roof.box.min.y, roof.box.center().z}, quarterTurns};
}

void addAttic(Structure& structure, const Roof& roof) {
    // Rounding inwards keeps the filling to whole blocks inside the box: 0.5 to 7.5 across becomes
    // 1 to 7.
    const Vec3 low = glm::ceil(roof.box.min);
    const Vec3 high = glm::floor(roof.box.max);
    structure.boxes.push_back({{low, {high.x, low.y + 1, high.z}}, roof.attic});
}

/// The south slope, `x` and `z` out from the middle, under a ridge that reaches `ridge` out.
Structure southSlope(const Roof& roof, float x, float z, Vec3 ridge) {
    const Vec3 lift{0, thickness, 0};
    const Vec3 left{-x, 0, -z};
    const Vec3 right{x, 0, -z};
    const Vec3 topRight{ridge.x, ridge.y, -ridge.z};
    const Vec3 topLeft{-ridge.x, ridge.y, -ridge.z};
    // The covering, the strip along the eaves, and the underside, whose corners run the other way
    // round so that it faces down.
    return {.boxes = {},
            .slopes = {{{left, right, topRight, topLeft}, roof.box.kind},
                       {{left - lift, right - lift, right, left}, roof.edge},
                       {{right - lift, left - lift, topLeft - lift, topRight - lift}, roof.edge}},
            .plot = {}};
}

}  // namespace

void addGableRoof(Structure& structure, const Roof& roof, bool ridgeEastWest) {
    const Vec3 size = roof.box.size();
    // Here x is always measured along the ridge. A 10 by 6 box gives x 5 and z 3 with an east-west
    // ridge, otherwise x 3 and z 5 plus one more quarter turn.
    const float x = (ridgeEastWest ? size.x : size.z) / 2;
    const float z = (ridgeEastWest ? size.z : size.x) / 2;
    const Vec3 lift{0, thickness, 0};
    const Vec3 peak{x, size.y, 0};
    const Vec3 south{x, 0, -z};
    const Vec3 north{x, 0, z};
    const Vec3 back{overhang, 0, 0};

    // Half a roof: the south slope and the east end.
    Structure half = southSlope(roof, x, z, peak);
    half.slopes.push_back({{south - lift, peak - lift, peak, south}, roof.edge});
    half.slopes.push_back({{peak - lift, north - lift, north, peak}, roof.edge});
    half.slopes.push_back({{south - back, north - back, peak - back, peak - back}, roof.wall});
    for (const int turns : {0, 2})
        structure.add(half, turnedAbout(roof, turns + (ridgeEastWest ? 0 : 1)));
    addAttic(structure, roof);
}

void addHipRoof(Structure& structure, const Roof& roof) {
    Vec3 reach = roof.box.size() / 2.0F;
    // Equal runs give all four slopes the same pitch. A 10 by 6 box has a run of 3, so the long
    // sides end in a ridge reaching 2 each way and the short sides in a point.
    const float run = std::min(reach.x, reach.z);
    for (int turns = 0; turns < 4; ++turns) {
        const Vec3 ridge{reach.x - run, roof.box.size().y, reach.z - run};
        structure.add(southSlope(roof, reach.x, reach.z, ridge), turnedAbout(roof, turns));
        std::swap(reach.x, reach.z);
    }
    addAttic(structure, roof);
}

}  // namespace tessaroon
