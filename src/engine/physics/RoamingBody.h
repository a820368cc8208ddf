#pragma once

#include <optional>

#include "physics/Collider.h"
#include "physics/Mover.h"

namespace tessaroon {

/// The cheap body of a wandering creature, with its origin at its feet. It keeps to the ground and
/// stops at walls, drops, water, the player and the edge of its range. It is never in the player's
/// way, sets off no triggers, and stands still while the player is far off.
class RoamingBody : public Collider, private Mover {
public:
    Vec3 size{1};
    float range = 0;      ///< How far it strays from where it first stood; 0 for any distance.
    bool floats = false;  ///< Keeps its height and minds no ground: a flier or a swimmer.

    static void describe(Schema<RoamingBody>& schema);

    /// Walks by a level offset in world space, in the physics step that comes next.
    void move(Vec3 offset) { pendingMove += offset; }

    /// Whether its last move was refused.
    bool blocked() const { return refused; }
    Vec3 home() const;

private:
    void onEnable() override;
    void onDisable() override;
    SolidForm form(Vec3 scale) const override;
    Layer layer() const override { return Layer::Creature; }
    void beforeSimulation(const CollisionWorld& world) override;
    bool mayGo(const CollisionWorld& world, Vec3 from, Vec3 offset) const;

    Vec3 pendingMove{0};
    std::optional<Vec3> firstSpot;
    std::optional<Vec3> restingAt;
    bool refused = false;
};

}  // namespace tessaroon
