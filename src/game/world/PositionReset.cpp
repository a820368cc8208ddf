/*
 * Puts the player back at a fixed point or at the manager's return spot, in each step that he
 * spends inside the zone.
 */
#include "world/PositionReset.h"

#include "core/Manager.h"
#include "physics/WalkingBody.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void PositionReset::describe(Schema<PositionReset>& schema) {
    schema.field("ResetVector", &PositionReset::ResetVector);
    schema.field("option", &PositionReset::option);
}

void PositionReset::onPlayerStay(Object& player) {
    const bool returns = option == Option::ReturnSpot;
    player.transform().setPosition(returns ? scene().find<Manager>()->CenterReturnSpot->position()
                                           : ResetVector);
    // Otherwise he would keep the speed of his fall after the move. A player without a WalkingBody
    // is just moved.
    if (const Handle<WalkingBody> body = player.get<WalkingBody>()) body->velocity = Vec3{0};
}

}  // namespace tessaroon
