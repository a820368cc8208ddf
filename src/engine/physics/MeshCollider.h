#pragma once

#include "physics/Collider.h"

namespace tessaroon {

/// A surface of triangles that another component hands in.
class MeshCollider : public Collider {
public:
    /// In the object's own space, wound so that cross(b - a, c - a) points to the open side.
    void setTriangles(std::vector<Triangle> mesh);

    static void describe(Schema<MeshCollider>& schema);

private:
    SolidForm form(Vec3 scale) const override;

    std::vector<Triangle> triangles;
};

}  // namespace tessaroon
