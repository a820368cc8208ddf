#pragma once

#include <memory>

#include "physics/Geometry.h"
#include "physics/Layer.h"
#include "scene/Component.h"

namespace tessaroon {

class CollisionWorld;
class Solid;

/// Gives its object a form in the physical world, which follows the object while it is running.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Read when the collider is enabled.
    Vec3 center{0};
    bool trigger = false;
    bool water = false;
    bool passable = false;  ///< Rays and loose bodies hit it, but walkers go through.
    Handle<Object> owner;   ///< Overrides the rule of `subject`.

    /// The object that this collider's contacts are reported for: its own, except that a trigger on
    /// an object with nothing but colliders is a part of its parent's volume.
    Object& subject() const;

    /// Null while it is not in the world.
    Solid* solid() const { return placed.get(); }

protected:
    template <class T>
    static void describeCollider(Schema<T>& schema) {
        schema.field("center", &Collider::center);
        schema.field("trigger", &Collider::trigger);
        schema.field("water", &Collider::water);
        schema.field("passable", &Collider::passable);
        schema.field("owner", &Collider::owner);
    }

    void onEnable() override;
    void onDisable() override;
    /// To be called when `form` has changed.
    void reshape();

private:
    friend class Body;
    friend class Physics;

    virtual SolidForm form(Vec3 scale) const = 0;
    virtual Layer layer() const;

    /// Makes or moves the solid to match the object.
    void follow(CollisionWorld& world);

    std::unique_ptr<Solid> placed;
    Vec3 placedScale{0};
    unsigned followedRevision = 0;
};

/// Every collider on the object and under it, running or not.
std::vector<Collider*> collidersBelow(Object& top);

}  // namespace tessaroon
