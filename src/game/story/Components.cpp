#include "story/Components.h"

#include "scene/Registry.h"
#include "story/AgentScript.h"
#include "story/Celebration.h"
#include "story/DebrisChecker.h"
#include "story/JulasTrig.h"
#include "story/SchoolAnims.h"
#include "story/Tutorial.h"
#include "story/TutorialUI.h"

namespace tessaroon {

void registerStoryComponents(Registry& registry) {
    registry.add<AgentScript>("AgentScript");
    registry.add<Celebration>("Celebration");
    registry.add<DebrisChecker>("DebrisChecker");
    registry.add<JulasTrig>("JulasTrig");
    registry.add<SchoolAnims>("SchoolAnims");
    registry.add<Tutorial>("Tutorial");
    registry.add<TutorialUI>("TutorialUI");
}

}  // namespace tessaroon
