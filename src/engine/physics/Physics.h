#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "physics/Layer.h"
#include "physics/Meetings.h"

namespace tessaroon {

class Collider;
class CollisionWorld;
class Mover;
class Solid;
class Transform;

struct RayHit {
    Object* object;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Keeps the colliders of the scene in a collision world, moves the bodies and reports contacts.
class Physics {
public:
    static constexpr float endless = 2000;

    Physics();
    ~Physics();

    void step();

    /// The first collider along the ray, other than those that it starts in. To hit triggers too,
    /// pass `solidLayers | Layer::Trigger`.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float reach = endless,
                                  Layer layers = solidLayers);

    /// Brought up to date with the scene.
    CollisionWorld& world();

    /// To the nearest walker's middle as of this step; nothing when there is none.
    std::optional<float> distanceToWalker(Vec3 point) const;

    // For the components of this folder.
    void add(Collider& collider);
    void remove(Collider& collider);
    void addMover(Mover& mover) { movers.push_back(&mover); }
    void removeMover(Mover& mover) { std::erase(movers, &mover); }
    void noteCollision(const Solid& a, const Solid& b);

private:
    struct Entry {
        Collider* collider;
        const Transform* place;
    };

    void noteTriggersAround(const Solid& visitor);

    std::unique_ptr<CollisionWorld> space;
    std::vector<Entry> colliders;
    std::vector<Mover*> movers;
    std::vector<Vec3> walkers;
    Meetings triggers;
    Meetings collisions;
};

}  // namespace tessaroon
