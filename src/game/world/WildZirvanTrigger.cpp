/*
 * Runs the encounter countdown held in Player_Story while the player stays in the zone. Entry and
 * exit mark the battle as wild or not; each stay call then resets, leaves or advances the
 * countdown, and draws a species and level as it advances. onWake() must have found p and ml
 * first, as these callbacks use them untested.
 */
#include "world/WildZirvanTrigger.h"

#include "battle/MoveList_Story.h"
#include "core/Player_Story.h"
#include "creatures/Species.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void WildZirvanTrigger::describe(Schema<WildZirvanTrigger>& schema) {
    schema.field("bT", &WildZirvanTrigger::bT);
    schema.field("PossibleZirvan", &WildZirvanTrigger::PossibleZirvan);
    schema.field("lowestPossibleLevel", &WildZirvanTrigger::lowestPossibleLevel, required);
    schema.field("highestPossibleLevel", &WildZirvanTrigger::highestPossibleLevel, required);
}

void WildZirvanTrigger::onWake() {
    p = scene().find<Player_Story>();
    ml = scene().find<MoveList_Story>();
}

// Crossing the edge while a battle fades in must not change what kind of battle it is.
void WildZirvanTrigger::onPlayerEnter(Object& /*player*/) {
    if (p->canEncounter) p->wildZirvanBattle = true;
}

void WildZirvanTrigger::onPlayerExit(Object& /*player*/) {
    if (p->canEncounter) p->wildZirvanBattle = false;
}

void WildZirvanTrigger::onPlayerStay(Object& /*player*/) {
    // The order of the cases matters: while encounters are barred the delay is reset, whatever the
    // claim or repel time.
    if (!p->canEncounter) {
        p->encounterTime = Player_Story::encounterDelay;
    } else if (p->claimed()) {
        return;
    } else if (p->RepelTime > 0) {
        // Repel time runs down while the countdown is held at its full delay, so the wait starts
        // afresh afterwards.
        p->RepelTime -= deltaTime();
        p->encounterTime = Player_Story::encounterDelay;
    } else if (!PossibleZirvan.empty()) {
        p->currentWildZirvan = random().pick(PossibleZirvan);
        // The upper bound is left out: 3 and 6 give 3, 4 or 5.
        ml->EnemyLevel = random().below(lowestPossibleLevel, highestPossibleLevel);
        p->encounterTime -= deltaTime();
        p->currentBiome = bT;
    }
}

void WildZirvanTrigger::validate(Faults& faults) const {
    // Equal bounds fail too: 5 and 5 leave no level to draw.
    if (lowestPossibleLevel < 1 || highestPossibleLevel <= lowestPossibleLevel) {
        faults.add(transform().where(), "the level range is empty; its upper bound is never drawn");
    }
    if (PossibleZirvan.empty())
        faults.add(transform().where(), "an encounter zone needs a species");
    for (const std::string& species : PossibleZirvan) {
        if (!speciesCan(species, Species::Wild)) {
            faults.add(transform().where(), "'" + species + "' has no row as a wild creature");
        }
    }
}

}  // namespace tessaroon
