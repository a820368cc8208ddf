/*
 * Enters the components of the test scene in a registry by name.
 */
#include "world/prototype/Components.h"

#include "scene/Registry.h"
#include "world/prototype/TestPlayer.h"
#include "world/prototype/lolmovement.h"

namespace tessaroon {

// Each string is independent of its class's name.
void registerPrototypeComponents(Registry& registry) {
    registry.add<TestPlayer>("TestPlayer");
    registry.add<lolmovement>("lolmovement");
}

}  // namespace tessaroon
