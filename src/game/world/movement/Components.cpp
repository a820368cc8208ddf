/*
 * Enters the movement components in a registry, each under a text name.
 */
#include "world/movement/Components.h"

#include "scene/Registry.h"
#include "world/movement/AIMovement.h"
#include "world/movement/FirstPersonController.h"
#include "world/movement/PitherkaMove.h"
#include "world/movement/RotateCamera.h"
#include "world/movement/ZirvanMovement.h"

namespace tessaroon {

// The names are plain strings, so renaming a class does not change its registered name. A new
// movement component needs its own line here.
void registerMovementComponents(Registry& registry) {
    registry.add<AIMovement>("AIMovement");
    registry.add<FirstPersonController>("FirstPersonController");
    registry.add<PitherkaMove>("PitherkaMove");
    registry.add<RotateCamera>("RotateCamera");
    registry.add<ZirvanMovement>("ZirvanMovement");
}

}  // namespace tessaroon
