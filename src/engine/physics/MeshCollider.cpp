/*
 * Keeps the triangles unscaled and gives out a scaled copy for each solid made. Setting new
 * triangles drops the current solid, and the next follow builds another.
 */
#include "physics/MeshCollider.h"

#include "scene/Schema.h"

namespace tessaroon {

void MeshCollider::describe(Schema<MeshCollider>& schema) {
    describeCollider(schema);
}

void MeshCollider::setTriangles(std::vector<Triangle> mesh) {
    triangles = std::move(mesh);
    reshape();
}

SolidForm MeshCollider::form(Vec3 scale) const {
    forms::Mesh scaled = triangles;
    for (Triangle& triangle : scaled)
        for (Vec3& corner : triangle) corner *= scale;
    return scaled;
}

}  // namespace tessaroon
