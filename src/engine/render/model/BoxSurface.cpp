/*
 * Turns a box description into corners and faces, and tells whether a point lies inside. The box
 * is laid out plain, centred on the origin, and shaped then tapers, leans, turns and moves it.
 * addCorner fills plainPlaces and corners together, so one index serves both, and corners have to
 * exist before addFace names them. contains takes a point back to the plain box and tests it
 * against plainPlanes.
 */
#include "render/model/BoxSurface.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "base/Ranges.h"

namespace tessaroon {
namespace {

constexpr float plateThickness = 0.12F;
/// A tip keeps some size, so that the taper can be undone and every face has a normal.
constexpr float smallestTip = 0.02F;
constexpr float smallestArea = 1e-6F;

Vec3 along(int axis, float length) {
    Vec3 vector{0};
    vector[axis] = length;
    return vector;
}

}  // namespace

BoxSurface::BoxSurface(const ModelBox& source, float swell)
    : box(source),
      rotation(fromEuler(box.turn)),
      half(glm::max(box.size, plateThickness) / 2.0F + swell),
      cut(glm::min(box.chamfer, half * 0.96F)) {
    box.tipScale = glm::max(box.tipScale, smallestTip);
    // The lean must not move anything along the tip axis, since contains reads the share from that
    // coordinate.
    box.tipShift[box.tipAxis] = 0;
    // Asks box.size because half is already padded: a size of 0 gives 0.06 there, plus the swell.
    const int flatAxis = box.size.x == 0 ? 0 : box.size.y == 0 ? 1 : box.size.z == 0 ? 2 : -1;
    if (flatAxis >= 0) {
        buildTube(flatAxis, true);
    } else if (box.tubeAxis >= 0) {
        buildTube(box.tubeAxis, false);
    } else {
        buildBevelledBox();
    }
}

// Each corner of the box becomes three, one on each face. The bevels between them blend the
// faces' normals, which makes the edges look round.
void BoxSurface::buildBevelledBox() {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            // Bits 0, 1 and 2 of corner choose the sides in x, y and z, and its copy on an axis's
            // face has the index corner * 3 + axis. Corner 5 lies at +x, -y, +z, and its copy on
            // the y face is 16.
            addCorner(side * (half - cut + along(axis, cut[axis])), along(axis, side[axis]));
        }
        // Without a chamfer the bevels have no area, and addFace drops them.
        addFace({corner * 3, corner * 3 + 1, corner * 3 + 2});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        const int u = 1 << second;
        const int v = 1 << third;
        for (const int end : {0, 1 << axis}) {
            addFace({end * 3 + axis, (end + u) * 3 + axis, (end + u + v) * 3 + axis,
                     (end + v) * 3 + axis});
        }
        for (const int from : {0, u, v, u + v}) {
            const int to = from + (1 << axis);
            addFace({from * 3 + second, to * 3 + second, to * 3 + third, from * 3 + third});
        }
    }
}

void BoxSurface::buildTube(int axis, bool plate) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    std::vector<Corner> outline;
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec3 signs = along(u, side.x) + along(v, side.y);
        // Alternating which side comes first keeps the outline in order all the way round.
        const int first = side.x == side.y ? u : v;
        for (const int facing : {first, u + v - first}) {
            outline.push_back(
                {signs * (half - cut + along(facing, cut[facing])), along(facing, signs[facing])});
            // A plate gets no side faces, so its sharp corners need no second point with another
            // normal.
            if (plate && box.chamfer == Vec3(0)) break;
        }
    }
    for (const float end : {-1.0F, 1.0F}) {
        Face cap;
        for (const Corner& corner : outline) {
            cap.push_back(static_cast<int>(corners.size()));
            addCorner(corner.place + along(axis, end * half[axis]), along(axis, end));
        }
        addFace(cap);
    }
    if (plate) return;

    const int start = static_cast<int>(corners.size());
    const int count = static_cast<int>(outline.size()) * 2;
    // The sides need corners of their own, since the normals of the caps' corners point along the
    // axis.
    for (const Corner& corner : outline) {
        addCorner(corner.place - along(axis, half[axis]), corner.normal);
        addCorner(corner.place + along(axis, half[axis]), corner.normal);
    }
    for (int at = 0; at < count; at += 2) {
        // The remainder closes the ring: with 16 corners, an `at` of 14 leads back to start.
        const int next = start + (at + 2) % count;
        addFace({start + at, start + at + 1, next + 1, next});
    }
}

void BoxSurface::addCorner(Vec3 place, Vec3 normal) {
    // The taper tilts the surface: find the normal anew from two steps along it.
    const Vec3 across{normal.z, normal.x, normal.y};
    const Vec3 origin = shaped(place);
    const float step = plateThickness / 2;
    // Measuring at the middle of the face gives all its corners the same normal.
    const Vec3 inwards = normal * glm::dot(place, normal);
    const Vec3 tilted =
        glm::cross(shaped(inwards + across * step) - shaped(inwards),
                   shaped(inwards + glm::cross(normal, across) * step) - shaped(inwards));
    plainPlaces.push_back(place);
    corners.push_back({origin, glm::normalize(tilted), towardsTip(place)});
    bounds.add(origin);
}

void BoxSurface::addFace(Face face) {
    const Vec3 first = plainPlaces[face[0]];
    Vec3 normal = glm::cross(plainPlaces[face[1]] - first, plainPlaces[face[2]] - first);
    if (glm::length(normal) < smallestArea) return;
    // The origin is inside the plain box, so a normal that points towards it means that the
    // corners run the wrong way round.
    if (glm::dot(normal, first) < 0) {
        ranges::reverse(face);
        normal = -normal;
    }
    plainPlanes.emplace_back(normal, -glm::dot(normal, first));
    faces.push_back(std::move(face));
}

float BoxSurface::towardsTip(Vec3 plain) const {
    return 0.5F + 0.5F * box.tipSide * plain[box.tipAxis] / half[box.tipAxis];
}

Vec3 BoxSurface::shaped(Vec3 plain) const {
    const float share = towardsTip(plain);
    return box.center +
           rotation * (plain * blend(Vec3(1), box.tipScale, share) + box.tipShift * share);
}

bool BoxSurface::contains(Vec3 point) const {
    if (!bounds.contains(point)) return false;
    const Vec3 local = glm::inverse(rotation) * (point - box.center);
    const float share = towardsTip(local);
    // The lean comes off before the scale, the reverse of shaped.
    const Vec3 plain = (local - box.tipShift * share) / blend(Vec3(1), box.tipScale, share);
    // The bounds also close a plate, whose thin sides have no planes. A point exactly on a face
    // counts as outside.
    return Bounds{-half, half}.contains(plain) && ranges::all_of(plainPlanes, [&](Vec4 plane) {
               return glm::dot(plane, Vec4(plain, 1)) < 0;
           });
}

}  // namespace tessaroon
