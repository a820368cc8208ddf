#include "core/Components.h"

#include "core/Audio_Story.h"
#include "core/IAP.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerCoreComponents(Registry& registry) {
    registry.add<IAP>("IAP");
    registry.add<Audio_Story>("Audio_Story");
}

}  // namespace tessaroon
