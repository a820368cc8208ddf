#include "creatures/Components.h"

#include "creatures/ZirvanStats.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerCreatureComponents(Registry& registry) {
    registry.add<ZirvanStats>("ZirvanStats");
}

}  // namespace tessaroon
