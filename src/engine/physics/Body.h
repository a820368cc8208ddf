#pragma once

#include "physics/Mover.h"
#include "scene/Component.h"

namespace tessaroon {

class Collider;

/// Lets its object fall, tumble and bounce in the shape of the object's first solid box or sphere
/// collider. Without one it flies through everything.
class Body : public Component, private Mover {
public:
    float mass = 1;
    float bounce = 0;  ///< The share of its speed that it keeps in a collision.
    bool gravity = true;
    Vec3 velocity{0};

    static void describe(Schema<Body>& schema);

    /// Acts for the length of the next step.
    void addForce(Vec3 force) { pendingForce += force; }
    /// A force away from `origin` that fades to nothing at `radius`. It pushes as though it came
    /// from `lift` further down.
    void addExplosionForce(float power, Vec3 origin, float radius, float lift);

    /// The collider that it tumbles with, or null.
    Collider* shape() const;

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;
    void beforeSimulation(const CollisionWorld& world) override;
    void afterSimulation() override;
    void reshapeColliders();

    Vec3 pendingForce{0};
};

}  // namespace tessaroon
