/*
 * Wraps a Bullet dynamics world. Solids come and go through add and remove, and simulate steps the
 * loose ones. Queries walk Bullet's broadphase tree for candidates and then ask each solid for the
 * exact answer. A solid's layer doubles as its Bullet filter group, by which queries pick solids.
 * solidsIn sorts by serial, and firstHit and deepestContact settle ties by it, so their answers
 * don't hang on the order in which the tree is walked.
 */
#include "physics/CollisionWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "physics/BulletShapes.h"

namespace tessaroon {
namespace {

/// After this many new solids the search tree is built afresh.
constexpr int balancingInterval = 64;
/// Bullet's default pools reserve megabytes; beyond these sizes it falls back on the heap.
constexpr int pooledContacts = 128;

// Serves contact manifolds and broadphase proxies alike, as both hand out a btCollisionObject as a
// void pointer. Its user pointer must be a Solid.
const Solid* solidOf(const void* object) {
    return static_cast<Solid*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return pools;
}

/// The layers that the simulation lets a layer collide with.
int partnersOf(Layer layer) {
    // Bullet makes a pair only if each side's mask includes the other's group, so the rule has to
    // read the same from both ends: Scenery names Loose and Loose names Scenery. Walker, Water,
    // Trigger and Cargo get 0 and never collide in the simulation.
    constexpr Layer obstacles = Layer::Scenery | Layer::Creature | Layer::Loose;
    if (layer == Layer::Loose) return static_cast<int>(obstacles);
    return includes(obstacles, layer) ? static_cast<int>(Layer::Loose) : 0;
}

// The tree's boxes can be wider than the solids in them, so a visit means only that the solid may
// touch the region. Callers have to test again.
template <class Visit>
void forEachSolid(btDbvtBroadphase& tree, const Bounds& region, Layer layers, Visit visit) {
    struct Visitor : btBroadphaseAabbCallback {
        Visitor(Layer wanted, Visit& call) : layers(wanted), visit(call) {}
        bool process(const btBroadphaseProxy* proxy) override {
            if (includes(layers, static_cast<Layer>(proxy->m_collisionFilterGroup)))
                visit(*solidOf(proxy->m_clientObject));
            return true;
        }
        Layer layers;
        Visit& visit;
    } visitor{layers, visit};
    tree.aabbTest(toBullet(region.min), toBullet(region.max), visitor);
}

/// Bullet keeps the contacts that it foresaw for fast bodies until its next step, even those of a
/// body that is gone. This one can be told to drop them.
struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::releasePredictiveContacts;
};

}  // namespace

// `world` keeps pointers to the other members, so it must stay last: it is then built after them
// and destroyed before them.
struct CollisionWorld::Parts {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase tree;
    btSequentialImpulseConstraintSolver solver;
    Dynamics world{&dispatcher, &tree, &solver, &configuration};
};

CollisionWorld::CollisionWorld() : parts(std::make_unique<Parts>()) {
    // Bullet now refreshes the boxes of active bodies only, so whoever moves a resting one from
    // outside must update its box.
    parts->world.setForceUpdateAllAabbs(false);
    // Bullet sorts the overlapping pairs before handling them, so that a run can be repeated with
    // the same outcome.
    parts->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::simulate(float seconds) {
    if (addedSinceBalancing >= balancingInterval) {
        parts->tree.optimize();
        addedSinceBalancing = 0;
    }
    // With every loose body asleep the step is skipped, and the contacts of the last one stay in
    // place for touchingPairs. The 0 makes Bullet take all of `seconds` as a single step.
    if (std::any_of(loose.begin(), loose.end(), [](auto* body) { return body->isActive(); }))
        parts->world.stepSimulation(seconds, 0);
}

std::vector<std::pair<const Solid*, const Solid*>> CollisionWorld::touchingPairs() const {
    std::vector<std::pair<const Solid*, const Solid*>> pairs;
    for (int index = 0; index < parts->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contacts = *parts->dispatcher.getManifoldByIndexInternal(index);
        // A manifold can exist as soon as two bounding boxes overlap; only one with contact points
        // means a touch.
        if (contacts.getNumContacts() > 0)
            pairs.emplace_back(solidOf(contacts.getBody0()), solidOf(contacts.getBody1()));
    }
    return pairs;
}

std::vector<const Solid*> CollisionWorld::solidsIn(const Bounds& region, Layer layers) const {
    std::vector<const Solid*> found;
    forEachSolid(parts->tree, region, layers, [&](const Solid& solid) {
        if (solid.bounds().touches(region)) found.push_back(&solid);
    });
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    return found;
}

std::optional<CollisionWorld::Hit> CollisionWorld::firstHit(Vec3 from, Vec3 to,
                                                            Layer layers) const {
    std::optional<Hit> hit;
    // Starts beyond 1, the share at the line's end, so the first crossing found is taken. Pairs
    // compare by share and then by serial: of two solids hit at 0.5 with serials 7 and 3, the
    // older one, 3, wins.
    std::pair nearest{2.F, 0};
    forEachSolid(parts->tree, Bounds::between(from, to), layers, [&](const Solid& solid) {
        const auto found = solid.firstCrossing(from, to);
        if (!found || std::pair{found->share, solid.serial} > nearest) return;
        nearest = {found->share, solid.serial};
        hit = Hit{&solid, blend(from, to, found->share), found->normal};
    });
    return hit;
}

std::optional<CollisionWorld::Contact> CollisionWorld::deepestContact(const Capsule& capsule,
                                                                      Layer layers) const {
    std::optional<Contact> contact;
    // Compares depth first and then serial, but here the higher one wins: at an equal depth of
    // 0.2, serial 7 beats serial 3.
    std::pair deepest{0.F, 0};
    forEachSolid(parts->tree, capsule.bounds(), layers, [&](const Solid& solid) {
        const auto found = solid.deepestOverlap(capsule);
        if (!found || std::pair{found->depth, solid.serial} < deepest) return;
        deepest = {found->depth, solid.serial};
        contact = Contact{&solid, *found};
    });
    return contact;
}

void CollisionWorld::add(const Solid& solid, btRigidBody& body) {
    const Layer layer = solid.layer;
    parts->world.addRigidBody(&body, static_cast<int>(layer), partnersOf(layer));
    if (layer == Layer::Loose) loose.push_back(&body);
    // New solids go to the end and std::erase keeps the order of the rest, which is why visitors()
    // is oldest first.
    if (includes(Layer::Loose | Layer::Walker, layer)) moving.push_back(&solid);
    ++addedSinceBalancing;
    noteChange(solid);
}

void CollisionWorld::remove(const Solid& solid, btRigidBody& body) {
    // Told before the body is taken out, while the solid's bounds still describe the region it is
    // leaving.
    noteChange(solid);
    std::erase(moving, &solid);
    parts->world.releasePredictiveContacts();
    parts->world.removeRigidBody(&body);
    std::erase(loose, &body);
    // Whatever rested on it has to fall.
    if (solid.layer == Layer::Scenery)
        for (btRigidBody* other : loose) other->activate();
}

// Does nothing while `onChange` is unset. Walkers, creatures, loose solids and cargo come and go
// without a call.
void CollisionWorld::noteChange(const Solid& solid) const {
    if (onChange && includes(Layer::Scenery | Layer::Water | Layer::Trigger, solid.layer))
        onChange(solid.bounds());
}

btCollisionWorld& CollisionWorld::bullet() const {
    return parts->world;
}

}  // namespace tessaroon
