#pragma once

#include "navigation/NavMesh.h"

namespace tessaroon {

class Context;
class Physics;

/// Finds ways through the scene's solid colliders as they are now.
class Navigation {
public:
    explicit Navigation(Context& context);
    ~Navigation();

    /// See NavMesh::findRoute.
    std::optional<Route> findRoute(Vec3 start, Vec3 goal, NavMesh::Triggers triggers);

private:
    Physics& physics;
    NavMesh mesh;
};

}  // namespace tessaroon
