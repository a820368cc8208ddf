/*
 * Adds five screen classes to the registry, each under its own class name; ShopPanel, a base that
 * shops share, has no entry.
 */
#include "screens/Components.h"

#include "scene/Registry.h"
#include "screens/ComputerHolder.h"
#include "screens/InventoryUI.h"
#include "screens/PanelSync.h"
#include "screens/PauseMenu.h"
#include "screens/Updater.h"

namespace tessaroon {

void registerScreenComponents(Registry& registry) {
    registry.add<ComputerHolder>("ComputerHolder");
    registry.add<InventoryUI>("InventoryUI");
    registry.add<PanelSync>("PanelSync");
    registry.add<PauseMenu>("PauseMenu");
    registry.add<Updater>("Updater");
}

}  // namespace tessaroon
