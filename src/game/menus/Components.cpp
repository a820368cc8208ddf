/*
 * Enters the menus' component types in a registry, each under a string equal to its class name.
 */
#include "menus/Components.h"

#include "menus/AIFollow.h"
#include "menus/ContinueButton.h"
#include "menus/DailyRewardPanel.h"
#include "menus/MenuLanguage.h"
#include "menus/MenuManager.h"
#include "menus/MenuScreen.h"
#include "menus/MenuUI.h"
#include "menus/PanelStage.h"
#include "menus/PartyOverview.h"
#include "menus/ScreenOne.h"
#include "menus/SkinPanel.h"
#include "menus/StoreOffer.h"
#include "menus/WalletLabel.h"
#include "scene/Registry.h"

namespace tessaroon {

// The string does not follow the type: a renamed class keeps its old entry until the string is
// changed too. A new component needs its header above as well as a line here, since the template
// argument must name a declared type.
void registerMenuComponents(Registry& registry) {
    registry.add<AIFollow>("AIFollow");
    registry.add<ContinueButton>("ContinueButton");
    registry.add<DailyRewardPanel>("DailyRewardPanel");
    registry.add<MenuLanguage>("MenuLanguage");
    registry.add<MenuManager>("MenuManager");
    registry.add<MenuScreen>("MenuScreen");
    registry.add<MenuUI>("MenuUI");
    registry.add<PanelStage>("PanelStage");
    registry.add<PartyOverview>("PartyOverview");
    registry.add<ScreenOne>("ScreenOne");
    registry.add<SkinPanel>("SkinPanel");
    registry.add<StoreOffer>("StoreOffer");
    registry.add<WalletLabel>("WalletLabel");
}

}  // namespace tessaroon
