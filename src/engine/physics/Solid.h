#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "physics/Geometry.h"
#include "physics/Layer.h"

class btCollisionShape;
class btRigidBody;

namespace tessaroon {

class Collider;
class CollisionWorld;

/// One form at one place in a CollisionWorld, for as long as it lives.
class Solid {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation = noRotation;
    };

    /// How the simulation treats a solid of the Loose layer.
    struct Substance {
        float mass = 1;
        float bounce = 0;
    };

    Solid(CollisionWorld& home, Collider& source, SolidForm form, Layer kind, const Pose& start,
          Substance substance);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    Collider& collider;
    const Layer layer;
    const int serial;  ///< Rises in the order of making, which gives queries a repeatable order.

    Pose pose() const;
    void place(const Pose& to);
    Bounds bounds() const;

    Vec3 velocity() const;
    /// Sets how a loose solid moves in the next step.
    void drive(Vec3 velocity, Vec3 acceleration);
    bool resting() const;

    std::optional<Crossing> firstCrossing(Vec3 from, Vec3 to) const;
    std::optional<Overlap> deepestOverlap(const Capsule& capsule) const;

    /// Adds what lies in the region: as boxes where it runs along the axes, else as triangles.
    void outline(const Bounds& region, forms::Blocks& boxes, forms::Mesh& triangles) const;

private:
    Vec3 toLocal(Vec3 point) const;
    Vec3 toWorld(Vec3 point) const;
    Vec3 turned(Vec3 direction) const;

    CollisionWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
};

}  // namespace tessaroon
