/*
 * Works out where a line enters an upright box, how far a capsule reaches into one, and which
 * triangles make up its surface. The functions share no state.
 */
#include "physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaroon {

std::optional<Crossing> crossing(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 line = to - from;
    // The latest entry and the earliest exit over the three axes are kept. On an axis where the
    // box spans 2 to 4 and the line runs from 0 to 8, they are 0.25 and 0.5.
    Crossing entry{-1};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these two faces would divide by zero; it either lies between them or
        // misses the box.
        if (line[axis] == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return {};
            continue;
        }
        const float low = (box.min[axis] - from[axis]) / line[axis];
        const float high = (box.max[axis] - from[axis]) / line[axis];
        exit = std::min(exit, std::max(low, high));
        if (std::min(low, high) > entry.share) {
            entry = {std::min(low, high)};
            entry.normal[axis] = line[axis] > 0 ? -1 : 1;
        }
    }
    // The entry is negative when the line starts inside the box or beyond it. A start exactly on
    // the entered face gives 0 and counts.
    if (entry.share < 0 || entry.share > exit) return {};
    return entry;
}

std::optional<Overlap> overlap(const Bounds& box, const Capsule& capsule) {
    // Stretching the box by half the core lets the capsule be treated as a sphere. With the top at
    // 1, a half core of 0.5, a radius of 0.5 and the center 1.8 high above the box, the distance
    // is 0.3 and the depth 0.2.
    const Bounds swept = box.grown({0, capsule.halfCore, 0});
    const Vec3 away = capsule.center - swept.nearestTo(capsule.center);
    const float distance = glm::length(away);
    if (distance >= capsule.radius) return {};
    return Overlap{capsule.radius - distance, distance > 0 ? away / distance : axes::up};
}

std::array<Triangle, 12> facesOf(const Bounds& box) {
    std::array<Triangle, 12> faces{};
    auto* next = faces.data();
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 across{0};
        Vec3 along{0};
        across[(axis + 1) % 3] = box.size()[(axis + 1) % 3];
        along[(axis + 2) % 3] = box.size()[(axis + 2) % 3];
        *next++ = {box.min, box.min + along, box.min + across};
        *next++ = {box.min + across + along, box.min + across, box.min + along};
        *next++ = {box.max, box.max - across, box.max - along};
        *next++ = {box.max - across - along, box.max - along, box.max - across};
    }
    return faces;
}

}  // namespace tessaroon
