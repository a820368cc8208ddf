/*
 * Enters the block components in the scene's registry, each under the name of its class.
 */
#include "blocks/Components.h"

#include "blocks/BlockMap.h"
#include "blocks/MapZone.h"
#include "blocks/OnGround.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerBlockComponents(Registry& registry) {
    registry.add<BlockMap>("BlockMap");
    registry.add<MapZone>("MapZone");
    registry.add<OnGround>("OnGround");
}

}  // namespace tessaroon
