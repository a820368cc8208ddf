/*
 * Brings out the fighters of both sides and handles the player's switch. CheckZirvan() works on
 * currentZirvan, and both the start of a battle and switchTo() go through it, while the two enemy
 * checks hand their species to bringOutEnemy(). An accepted switch ends in Switcher(), which lets
 * the enemy attack.
 */
#include <algorithm>

#include "base/Ranges.h"
#include "battle/BattlePanel_Story.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/Zirvan.h"
#include "scene/Object.h"

namespace tessaroon {

// A species without a row for its side has nothing to fight with, so its battle is called off.

void Player_Story::CheckZirvan(ZirvanHolder& ph) {
    PH = ph;
    // ReturnFromBattle() does not clear currentZirvan, so the first slot steps in only while none
    // is set.
    if (currentZirvan.empty()) currentZirvan = Slot[0];
    if (SpeciesRecord(currentZirvan).fainted()) {
        E->Check();
    } else if (speciesCan(currentZirvan, Species::Owned)) {
        ChangeCurrentZirvan(currentZirvan, *ph.bringOut(Side::Me, currentZirvan));
        ML->MoveChecker();
    } else {
        log().info("Zirvan was not added under CheckZirvan()!!");
        start(Ran());
    }
}

void Player_Story::ChangeCurrentZirvan(const std::string& n, Object& go) {
    currentZirvanGO = go;
    currentZirvanClass = go.get<Zirvan>();
    E->sendOut(go, findSpecies(n)->typesAs(Species::Owned));
}

void Player_Story::CheckWildEnemyZirvan(ZirvanHolder& ph) {
    if (!E->bringOutEnemy(ph, currentWildZirvan, Species::Wild)) start(Ran());
}

void Player_Story::CheckEnemyZirvan(ZirvanHolder& ph, const Trainer& t) {
    const auto* slot = ranges::find(t.EnemySlot, ML->CurrentEnemyZirvan);
    // The two arrays run in parallel: a creature found at EnemySlot[2] fights at SlotLevel[2]. One
    // that is not found leaves EnemyLevel as it was.
    if (slot != t.EnemySlot.end()) ML->EnemyLevel = t.SlotLevel[slot - t.EnemySlot.begin()];
    if (!E->bringOutEnemy(ph, ML->CurrentEnemyZirvan, Species::Trainer)) start(Ran());
    E->offerCommands();
}

void Player_Story::SwitchZirvan(const std::string& slot) {
    for (size_t index = 0; index < partySize; ++index) {
        // Slot keys count from 1, so slotKey(1) stands for Slot[0]. A string that matches no key
        // switches nothing.
        if (slot == slotKey(static_cast<int>(index) + 1)) switchTo(index);
    }
}

void Player_Story::switchTo(size_t index) {
    const std::string& species = Slot[index];
    if (index == 1 && species.empty()) log().info("nope");
    if (species.empty() || SpeciesRecord(species).fainted()) return;
    if (index == 0 && species == currentZirvan) return;
    // Asked last, so that an empty or fainted choice never reaches the turn.
    if (!E->turn.takeSwitch()) return;

    currentZirvan = species;
    CheckZirvan(*PH);
    bp->zirvanPanel->setActive(false);
    start(Switcher());
}

Routine Player_Story::Switcher() {
    bp->object().setActive(false);
    co_await 0.5s;
    ML->start(ML->EnemyAttack(1));
}

}  // namespace tessaroon
