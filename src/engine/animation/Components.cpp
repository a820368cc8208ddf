/*
 * Makes the Animator component known to the registry by its name.
 */
#include "animation/Components.h"

#include "animation/Animator.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerAnimationComponents(Registry& registry) {
    registry.add<Animator>("Animator");
}

}  // namespace tessaroon
