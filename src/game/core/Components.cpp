#include "core/Components.h"

#include "core/AdvertScreen.h"
#include "core/Audio_Story.h"
#include "core/IAP.h"
#include "core/Init.h"
#include "core/LoadingScreen.h"
#include "core/SaveNotice.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerCoreComponents(Registry& registry) {
    registry.add<IAP>("IAP");
    registry.add<SaveNotice>("SaveNotice");
    registry.add<LoadingScreen>("LoadingScreen");
    registry.add<Init>("Init");
    registry.add<AdvertScreen>("AdvertScreen");
    registry.add<Audio_Story>("Audio_Story");
}

}  // namespace tessaroon
