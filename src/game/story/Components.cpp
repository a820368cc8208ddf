#include "story/Components.h"

#include "scene/Registry.h"
#include "story/AgentScript.h"
#include "story/Celebration.h"
#include "story/DebrisChecker.h"
#include "story/JulasTrig.h"
#include "story/SchoolAnims.h"
#include "story/Tutorial.h"
#include "story/TutorialUI.h"
#include "story/Tut.h"
#include "story/Movie1.h"
#include "story/FastForwardKey.h"
#include "story/EventManager.h"

namespace tessaroon {

void registerStoryComponents(Registry& registry) {
    registry.add<AgentScript>("AgentScript");
    registry.add<Celebration>("Celebration");
    registry.add<DebrisChecker>("DebrisChecker");
    registry.add<JulasTrig>("JulasTrig");
    registry.add<SchoolAnims>("SchoolAnims");
    registry.add<Tutorial>("Tutorial");
    registry.add<TutorialUI>("TutorialUI");
    registry.add<EventManager>("EventManager");
    registry.add<FastForwardKey>("FastForwardKey");
    registry.add<Movie1>("Movie1");
    registry.add<Tut>("Tut");
}

}  // namespace tessaroon
