/*
 * Registers the sandbox's four components, each under a text name that is the same as its class
 * name.
 */
#include "world/sandbox/Components.h"

#include "scene/Registry.h"
#include "world/sandbox/Capsora.h"
#include "world/sandbox/VoxelManager.h"
#include "world/sandbox/VoxelPlayer.h"
#include "world/sandbox/VoxelUI.h"

namespace tessaroon {

void registerSandboxComponents(Registry& registry) {
    registry.add<Capsora>("Capsora");
    registry.add<VoxelManager>("VoxelManager");
    registry.add<VoxelPlayer>("VoxelPlayer");
    registry.add<VoxelUI>("VoxelUI");
}

}  // namespace tessaroon
