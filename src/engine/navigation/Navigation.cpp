#include "navigation/Navigation.h"

#include "physics/CollisionWorld.h"
#include "physics/Physics.h"
#include "scene/Context.h"

namespace tessaroon {

Navigation::Navigation(Context& context)
    : physics(context.service<Physics>()), mesh(physics.world()) {
    physics.world().onChange = [this](const Bounds& region) { mesh.forget(region); };
}

Navigation::~Navigation() {
    physics.world().onChange = nullptr;
}

std::optional<Route> Navigation::findRoute(Vec3 start, Vec3 goal, NavMesh::Triggers triggers) {
    physics.world();  // Takes in the latest changes, and so drops the tiles that they spoil.
    return mesh.findRoute(start, goal, triggers);
}

}  // namespace tessaroon
