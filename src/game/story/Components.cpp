/*
 * Registers the eleven story components under strings equal to their class names. The strings are
 * written by hand, so renaming a class doesn't rename its entry. A new story component needs both
 * an add() here and its header above, since the template must see the full class.
 */
#include "story/Components.h"

#include "scene/Registry.h"
#include "story/AgentScript.h"
#include "story/Celebration.h"
#include "story/DebrisChecker.h"
#include "story/EventManager.h"
#include "story/FastForwardKey.h"
#include "story/JulasTrig.h"
#include "story/Movie1.h"
#include "story/SchoolAnims.h"
#include "story/Tut.h"
#include "story/Tutorial.h"
#include "story/TutorialUI.h"

namespace tessaroon {

void registerStoryComponents(Registry& registry) {
    registry.add<AgentScript>("AgentScript");
    registry.add<Celebration>("Celebration");
    registry.add<DebrisChecker>("DebrisChecker");
    registry.add<EventManager>("EventManager");
    registry.add<FastForwardKey>("FastForwardKey");
    registry.add<JulasTrig>("JulasTrig");
    registry.add<Movie1>("Movie1");
    registry.add<SchoolAnims>("SchoolAnims");
    registry.add<Tut>("Tut");
    registry.add<Tutorial>("Tutorial");
    registry.add<TutorialUI>("TutorialUI");
}

}  // namespace tessaroon
