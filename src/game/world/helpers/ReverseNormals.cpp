/*
 * Flips the shape once at the start and, if there is a mesh collider, rebuilds its triangles from
 * that shape.
 */
#include "world/helpers/ReverseNormals.h"

#include "physics/MeshCollider.h"
#include "render/Shape.h"
#include "scene/Object.h"

namespace tessaroon {

void ReverseNormals::onStart() {
    const auto shape = object().get<Shape>();
    if (!shape) return;
    shape->insideOut = !shape->insideOut;

    const auto collider = object().get<MeshCollider>();
    if (!collider) return;
    const std::vector<Vec3> corners = shape->triangles();
    std::vector<Triangle> triangles;
    // Each three corners make one triangle; the bound drops an incomplete rest, so 7 corners give
    // 2.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
    }

    collider->setTriangles(std::move(triangles));
}

}  // namespace tessaroon
