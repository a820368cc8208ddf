/*
 * Turns a SolidForm into a Bullet shape through a visitor with one overload for each form. Boxes
 * and pills become Bullet's own convex shapes, a mesh becomes a triangle tree, and blocks become a
 * BoxFieldShape, which makes triangles out of its boxes when Bullet asks about a region. The
 * caller owns the result.
 */
#include "physics/BulletShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace tessaroon {
namespace {

struct MeshData {
    explicit MeshData(const forms::Mesh& triangles) {
        for (const auto& [a, b, c] : triangles)
            data.addTriangle(toBullet(a), toBullet(b), toBullet(c));
    }
    btTriangleMesh data;
};

/// A mesh shape that owns its triangles.
class MeshShape : private MeshData, public btBvhTriangleMeshShape {
public:
    // MeshData has to be the first base: the triangles must be there when Bullet's constructor
    // builds its tree from them, and must outlive that shape, which keeps only a pointer.
    explicit MeshShape(const forms::Mesh& triangles)
        : MeshData(triangles), btBvhTriangleMeshShape(&data, true) {}
};

struct ShapeMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Made operator()(forms::Box box) const {
        return std::make_unique<btBoxShape>(toBullet(box.size / 2.F));
    }
    Made operator()(forms::Pill pill) const {
        // Bullet measures a capsule between the centres of its round ends, so a pill of radius 0.5
        // and height 2 has a core of 1.
        const float core = pill.height - 2 * pill.radius;
        if (core <= 0) return std::make_unique<btSphereShape>(pill.radius);
        return std::make_unique<btCapsuleShape>(pill.radius, core);
    }
    Made operator()(const forms::Mesh& mesh) const {
        // A mesh without triangles becomes an empty box field, so that no tree is built over
        // nothing.
        if (mesh.empty()) return (*this)(forms::Blocks{});
        return std::make_unique<MeshShape>(mesh);
    }
    Made operator()(forms::Blocks boxes) const {
        return std::make_unique<BoxFieldShape>(std::move(boxes));
    }
};

}  // namespace

BoxFieldShape::BoxFieldShape(std::vector<Bounds> boxes) : field(std::move(boxes)) {
    m_shapeType = type;
}

void BoxFieldShape::processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                                        const btVector3& max) const {
    const Bounds region{fromBullet(min), fromBullet(max)};
    // Bullet loses precision on long triangles, so boxes are cut off a little outside the region.
    const Bounds kept = region.grown(Vec3{1});
    // Runs on from box to box, so the second box visited gets 12 to 23. The numbers depend on the
    // region and don't identify a triangle between calls.
    int index = 0;
    field.forEachIn(region, [&](const Bounds& box) {
        for (const auto& [a, b, c] : facesOf({kept.nearestTo(box.min), kept.nearestTo(box.max)})) {
            std::array corners{toBullet(a), toBullet(b), toBullet(c)};
            callback->processTriangle(corners.data(), 0, index++);
        }
    });
}

void BoxFieldShape::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const {
    btTransformAabb(toBullet(field.bounds().min), toBullet(field.bounds().max), 0, pose, min, max);
}

std::unique_ptr<btCollisionShape> makeShape(SolidForm form) {
    return std::visit(ShapeMaker{}, std::move(form));
}

}  // namespace tessaroon
