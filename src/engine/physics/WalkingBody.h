#pragma once

#include <optional>

#include "physics/Collider.h"
#include "physics/Mover.h"

namespace tessaroon {

/// The body of a person on foot. It slides along walls, takes steps and slopes, keeps off water and
/// sets off triggers. Placed through its transform, it finds its footing at the next step.
class WalkingBody : public Collider, private Mover {
public:
    static constexpr float originHeight = 1;  ///< Above the feet.

    Handle<Transform> eye;  ///< A child whose height is eased over steps.
    bool swims = false;     ///< Takes water for ground.
    Vec3 velocity{0};       ///< Lasts until it lands.

    static void describe(Schema<WalkingBody>& schema);

    /// Walks by a level offset in world space, in the physics step that comes next.
    void move(Vec3 offset) { pendingMove += offset; }

    Vec3 feet() const;
    bool grounded() const { return standing; }
    /// Counts the times that something else has placed it.
    int placements() const { return placementCount; }

private:
    void onEnable() override;
    void onDisable() override;
    SolidForm form(Vec3 scale) const override;
    Layer layer() const override { return Layer::Walker; }
    void beforeSimulation(const CollisionWorld& world) override;
    void easeEye(float climbed);

    Vec3 pendingMove{0};
    std::optional<Vec3> leftAt;  ///< Where the last step put the object.
    bool standing = false;
    int placementCount = 0;
    float eyeLag = 0;
};

}  // namespace tessaroon
