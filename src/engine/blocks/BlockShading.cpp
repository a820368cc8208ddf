/*
 * Finds the light at a point of a face by probing the grid around it: close by for corners, along
 * a ray for the sun, and downwards for the depth of water. The constructor gathers the skyline and
 * the lamps for one area, so points asked about must belong to that area's faces.
 */
#include "blocks/BlockShading.h"

#include "blocks/BlockNoise.h"

namespace tessaroon {

namespace {

constexpr int longestShadow = 12;
constexpr float rayStep = 0.55F;
constexpr int rayLength = 34;
constexpr float darkestCorner = 0.62F;
constexpr std::array<Vec2, 4> diagonals{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

}  // namespace

BlockShading::BlockShading(const BlockGrid& blocks, const ColumnArea& area, Vec3 towardsSun)
    : grid(blocks), toSun(towardsSun), skyline(heightOf(grid.levels().low)) {
    area.grown(longestShadow).each([&](Column at) {
        skyline = std::max(skyline, heightOf(grid.top(at)));
    });
    for (const BlockBox& lamp : grid.lamps) {
        // A lamp's light ends at a distance of `shine`, so those much farther off can be left out.
        if (static_cast<float>(area.stepsTo(lamp.columns())) < lamp.kind->shine * 2)
            lamps.push_back(lamp);
    }
}

bool BlockShading::blocked(Vec3 point) const {
    const BlockKind* kind = grid.at(point);
    // Plants, fences and water let light through.
    return hasShape(kind, BlockShape::Cube) || (hasShape(kind, BlockShape::Unseen) && !kind->glows);
}

float BlockShading::openness(Vec3 point, Vec3 normal) const {
    const bool level = std::abs(normal.y) > 0.5F;
    // For a level face the cross product with up would be zero, so fixed axes take its place.
    const Vec3 across = level ? axes::right : glm::cross(normal, axes::up);
    const Vec3 up = level ? axes::forward : axes::up;
    float covered = 0;
    for (const Vec2 way : diagonals) {
        const Vec3 out = across * way.x + up * way.y;
        covered += blocked(point + normal * 0.2F + out * 0.24F) ? 0.1F : 0;
        covered += blocked(point + normal * 0.7F + out * 0.74F) ? 0.1F : 0;
    }
    // Each blocked probe costs 0.08: four of the eight give 0.68, and from five on the floor of
    // 0.62 holds.
    return std::max(1 - covered * 0.8F, darkestCorner);
}

float BlockShading::sunshine(Vec3 point) const {
    // The ray covers at most 34 steps of 0.55, or 18.7 for a toSun of length 1. What stands beyond
    // casts no shadow here.
    for (int step = 0; step < rayLength; ++step) {
        point += toSun * rayStep;
        if (point.y >= skyline) break;
        if (blocked(point)) return 0;
    }
    return 1;
}

float BlockShading::lamplight(Vec3 point, Vec3 normal) const {
    float light = 0;
    for (const BlockBox& lamp : lamps) {
        const Vec3 way = lamp.nearestTo(point) - point;
        const float nearness = std::max(0.0F, 1 - glm::length(way) / lamp.kind->shine);
        // With a shine of 8, a lamp 2 away has a nearness of 0.75. In front of the face it adds
        // 0.75, behind it only 0.225.
        light += nearness * (glm::dot(way, normal) < -0.01F ? nearness * 0.4F : 1);
    }
    // Brings any sum of lamps below 1: 0.75 gives about 0.7.
    return 1 - std::exp(-1.6F * light);
}

float BlockShading::deepness(Vec3 point) const {
    float water = 0;
    for (const Vec2 way : diagonals) {
        const Vec3 out{way.x, 0, way.y};
        // A bank right beside the point makes it shore, whatever the other probes would find.
        if (blocked(point + out * 0.2F - axes::up * 0.1F)) return 0;
        for (const float down : {0.1F, 0.6F, 1.1F}) {
            water += blocked(point + out * 0.8F - axes::up * down) ? 0 : 1;
        }
    }
    // Four directions at three depths make twelve probes; nine of them open give 0.75.
    return water / 12;
}

BakedLight BlockShading::at(const BlockFace& face, Vec3 point) const {
    const BlockKind& kind = *face.kind;
    if (kind.glows) return {};
    if (kind.shape == BlockShape::Plant) {
        // Sun and lamps are taken at the middle, so all corners of a plant agree; only the foot is
        // darker.
        const Vec3 middle = face.middle();
        return {point.y < middle.y ? 0.8F : 1, sunshine(middle), lamplight(middle, axes::up),
                0.5F + kind.mottle * BlockNoise(16).smooth(middle.x, middle.z, 5) * 0.5F};
    }
    const Vec3 normal = face.normal();
    // A little way in from the edge, so that a ray does not start inside the next block.
    const Vec3 start = blend(point, face.middle(), 0.002F) + normal * 0.02F;
    BakedLight light{.sun = glm::dot(normal, toSun) > 0 ? sunshine(start) : 0,
                     .lamp = lamplight(point, normal)};
    if (kind.shape == BlockShape::Water) {
        light.tone = deepness(point);
        return light;
    }
    light.open = openness(point, normal);
    // Height is mixed into both coordinates, so that the colour drifts up a wall as well as along
    // it.
    const float drift = BlockNoise(16).smooth(point.x + point.y, point.z, 11) * 0.7F +
                        BlockNoise(17).smooth(point.x, point.z + point.y, 3) * 0.3F;
    // Height counts ninefold, which squeezes the hills into flat bands along the walls.
    const float stratum =
        std::abs(normal.y) < 0.5F ? BlockNoise(19).smooth(point.y * 9, point.x + point.z, 12) : 0;
    light.tone += kind.mottle * (drift + stratum * 0.6F) * 0.5F;
    return light;
}

}  // namespace tessaroon
