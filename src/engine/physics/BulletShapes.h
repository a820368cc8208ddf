#pragma once

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

#include <memory>

#include "physics/BoxField.h"

namespace tessaroon {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Shows a BoxField to Bullet as triangles, which are made only where it asks for them.
class BoxFieldShape : public btConcaveShape {
public:
    /// An unused type: Bullet takes its "custom" one for a distance field.
    static constexpr int type = FAST_CONCAVE_MESH_PROXYTYPE;

    explicit BoxFieldShape(std::vector<Bounds> boxes);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                             const btVector3& max) const override;
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
    void setLocalScaling(const btVector3& /*scaling*/) override {}
    const btVector3& getLocalScaling() const override { return unscaled; }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override {
        inertia.setZero();
    }
    const char* getName() const override { return "BoxField"; }

    const BoxField field;

private:
    btVector3 unscaled{1, 1, 1};
};

std::unique_ptr<btCollisionShape> makeShape(SolidForm form);

}  // namespace tessaroon
