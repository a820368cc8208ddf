/*
 * Gives the registry a text name for each of the world's concrete components, through one function
 * that takes the registry from its caller.
 */
#include "world/Components.h"

#include "scene/Registry.h"
#include "world/CanvasHolder.h"
#include "world/CaveTrigger.h"
#include "world/CenterTrigger.h"
#include "world/EndScene.h"
#include "world/FogZones.h"
#include "world/ImageHolder.h"
#include "world/InstantTransport.h"
#include "world/MovePlayer.h"
#include "world/PositionReset.h"
#include "world/SkyGradient.h"
#include "world/TownMusic.h"
#include "world/Transport.h"
#include "world/TriggerMessage.h"
#include "world/TriggerObjec.h"
#include "world/TriggerOptimize.h"
#include "world/TriggerTalk.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {

// The names are plain strings, independent of the class names: renaming a class does not rename
// its entry, and a changed string no longer matches data that uses the old one. A new component
// needs its include above and its line here. SequenceZone has no entry because it is abstract, and
// its subclasses are added one by one. FogTrigger and GrellpeakTrigger both come from FogZones.h.
void registerWorldComponents(Registry& registry) {
    registry.add<CanvasHolder>("CanvasHolder");
    registry.add<CaveTrigger>("CaveTrigger");
    registry.add<CenterTrigger>("CenterTrigger");
    registry.add<EndScene>("EndScene");
    registry.add<FogTrigger>("FogTrigger");
    registry.add<GrellpeakTrigger>("GrellpeakTrigger");
    registry.add<ImageHolder>("ImageHolder");
    registry.add<InstantTransport>("InstantTransport");
    registry.add<MovePlayer>("MovePlayer");
    registry.add<PositionReset>("PositionReset");
    registry.add<SkyGradient>("SkyGradient");
    registry.add<TownMusic>("TownMusic");
    registry.add<Transport>("Transport");
    registry.add<TriggerMessage>("TriggerMessage");
    registry.add<TriggerObjec>("TriggerObjec");
    registry.add<TriggerOptimize>("TriggerOptimize");
    registry.add<TriggerTalk>("TriggerTalk");
    registry.add<WildZirvanTrigger>("WildZirvanTrigger");
}

}  // namespace tessaroon
