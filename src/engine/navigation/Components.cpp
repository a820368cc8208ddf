/*
 * Adds the PathAgent component to a registry under that same name.
 */
#include "navigation/Components.h"

#include "navigation/PathAgent.h"
#include "scene/Registry.h"

namespace tessaroon {

void registerNavigationComponents(Registry& registry) {
    registry.add<PathAgent>("PathAgent");
}

}  // namespace tessaroon
