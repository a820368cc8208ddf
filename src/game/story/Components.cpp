#include "story/Components.h"

#include "scene/Registry.h"
#include "story/AgentScript.h"
#include "story/DebrisChecker.h"
#include "story/JulasTrig.h"

namespace tessaroon {

void registerStoryComponents(Registry& registry) {
    registry.add<AgentScript>("AgentScript");
    registry.add<DebrisChecker>("DebrisChecker");
    registry.add<JulasTrig>("JulasTrig");
}

}  // namespace tessaroon
