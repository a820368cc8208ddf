/*
 * Enters the concrete components of the battle in the registry, each under a string equal to its
 * class name. The type and the string are given separately, so a renamed class keeps its old
 * registered name until the string is changed too.
 */
#include "battle/Components.h"

#include "battle/Barscript.h"
#include "battle/BattlePanel.h"
#include "battle/BattlePanel_Story.h"
#include "battle/BattleUpdater.h"
#include "battle/Biomes.h"
#include "battle/CurrentHealth.h"
#include "battle/EnemyZirvan.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/LoseTrigger.h"
#include "battle/Markers.h"
#include "battle/MoveEffects.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "battle/Scaler.h"
#include "battle/Slots.h"
#include "battle/StageFit.h"
#include "battle/SwitchPanel.h"
#include "battle/Trainer.h"
#include "battle/UglyTackle.h"
#include "battle/ZirvanHolder.h"
#include "scene/Registry.h"

namespace tessaroon {

// A new battle component needs its header above and a line here. BattleTutor has no line because
// it is abstract: only a class that implements it can be created. BattlePanel and
// BattlePanel_Story are two separate classes and need an entry each.
void registerBattleComponents(Registry& registry) {
    registry.add<AudioBattle>("AudioBattle");
    registry.add<Barscript>("Barscript");
    registry.add<BattlePanel>("BattlePanel");
    registry.add<BattlePanel_Story>("BattlePanel_Story");
    registry.add<Biomes>("Biomes");
    registry.add<CurrentHealth>("CurrentHealth");
    registry.add<EnemyZirvan>("EnemyZirvan");
    registry.add<Executer>("Executer");
    registry.add<HealthBar>("HealthBar");
    registry.add<Move>("Move");
    registry.add<MoveEffects>("MoveEffects");
    registry.add<MoveImageUpdater>("MoveImageUpdater");
    registry.add<MoveList_Story>("MoveList_Story");
    registry.add<Moves>("Moves");
    registry.add<Scaler>("Scaler");
    registry.add<Slots>("Slots");
    registry.add<StageFit>("StageFit");
    registry.add<SwitchPanel>("SwitchPanel");
    registry.add<UglyTackle>("UglyTackle");
    registry.add<ZirvanHolder>("ZirvanHolder");
    registry.add<BattleUpdater>("BattleUpdater");
    registry.add<LoseTrigger>("LoseTrigger");
    registry.add<Trainer>("Trainer");
}

}  // namespace tessaroon
