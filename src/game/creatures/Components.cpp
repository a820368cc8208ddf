/*
 * Adds the creature components to a registry, each under a string that matches its class name.
 */
#include "creatures/Components.h"

#include "creatures/MoveSet.h"
#include "creatures/Zirvan.h"
#include "creatures/ZirvanStats.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerCreatureComponents(Registry& registry) {
    registry.add<MoveSet>("MoveSet");
    registry.add<Zirvan>("Zirvan");
    registry.add<ZirvanStats>("ZirvanStats");
}

}  // namespace tessaroon
