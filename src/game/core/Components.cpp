/*
 * Registers the core component classes, each under a name that equals its class name.
 */
#include "core/Components.h"

#include "core/AdPromptTrigger.h"
#include "core/AdvertScreen.h"
#include "core/Audio_Story.h"
#include "core/IAP.h"
#include "core/Init.h"
#include "core/LoadingScreen.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/SaveNotice.h"
#include "core/UIHolder.h"
#include "scene/Registry.h"

namespace tessaroon {

// The class is a template argument, so each component needs a line of its own here. Data that
// names a component depends on the string, so renaming a class should leave it alone.
void registerCoreComponents(Registry& registry) {
    registry.add<IAP>("IAP");
    registry.add<SaveNotice>("SaveNotice");
    registry.add<LoadingScreen>("LoadingScreen");
    registry.add<Init>("Init");
    registry.add<AdPromptTrigger>("AdPromptTrigger");
    registry.add<AdvertScreen>("AdvertScreen");
    registry.add<Audio_Story>("Audio_Story");
    registry.add<Manager>("Manager");
    registry.add<Player_Story>("Player_Story");
    registry.add<UIHolder>("UIHolder");
}

}  // namespace tessaroon
