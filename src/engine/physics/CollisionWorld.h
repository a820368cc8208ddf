#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "physics/Solid.h"

class btCollisionWorld;

namespace tessaroon {

/// Bullet's world: holds the solids, simulates the loose ones and answers questions about space.
class CollisionWorld {
public:
    struct Hit {
        const Solid* solid;
        Vec3 point;
        Vec3 normal;
    };

    struct Contact {
        const Solid* solid;
        Overlap overlap;
    };

    CollisionWorld();
    ~CollisionWorld();

    void simulate(float seconds);
    /// The loose solids and what they touched in the last step.
    std::vector<std::pair<const Solid*, const Solid*>> touchingPairs() const;

    /// The walkers and the loose solids, oldest first.
    const std::vector<const Solid*>& visitors() const { return moving; }

    /// The solids whose bounds touch the region, oldest first.
    std::vector<const Solid*> solidsIn(const Bounds& region, Layer layers) const;
    std::optional<Hit> firstHit(Vec3 from, Vec3 to, Layer layers) const;
    std::optional<Contact> deepestContact(const Capsule& capsule, Layer layers) const;

    /// Told of each region in which scenery, water or a trigger came, went or moved.
    std::function<void(const Bounds&)> onChange;

private:
    friend class Solid;
    struct Parts;

    int nextSerial() { return ++serials; }
    void add(const Solid& solid, btRigidBody& body);
    void remove(const Solid& solid, btRigidBody& body);
    void noteChange(const Solid& solid) const;
    btCollisionWorld& bullet() const;

    std::unique_ptr<Parts> parts;
    int serials = 0;
    int addedSinceBalancing = 0;
    std::vector<btRigidBody*> loose;
    std::vector<const Solid*> moving;
};

}  // namespace tessaroon
