/*
 * Enters the concrete physics components into a registry, each under its own class name. Collider
 * is absent because it is abstract and can't be created by itself; a new kind of collider needs
 * its own line here.
 */
#include "physics/Components.h"

#include "physics/BlockCollider.h"
#include "physics/Body.h"
#include "physics/BoxCollider.h"
#include "physics/MeshCollider.h"
#include "physics/RoamingBody.h"
#include "physics/SphereCollider.h"
#include "physics/WalkingBody.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerPhysicsComponents(Registry& registry) {
    registry.add<BlockCollider>("BlockCollider");
    registry.add<Body>("Body");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<RoamingBody>("RoamingBody");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<WalkingBody>("WalkingBody");
}

}  // namespace tessaroon
