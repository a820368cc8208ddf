/*
 * Carries a battle from a drained health gauge to its end. CheckHealth either gives a side its
 * next chance to attack or hands it to Die, which starts the routine that fits: EnemyCheck for a
 * trainer's creature, WaitPanel for a finished battle, Check after a faint on the player's side.
 * WaitPanel then leads to won, lost or trainerBeaten, and these pass control to the player object
 * or, in the tutorial, to the tutor.
 */
#include <fmt/core.h>
#include <algorithm>

#include "animation/Animator.h"
#include "base/Ranges.h"
#include "battle/BattlePanel_Story.h"
#include "battle/BattleTutor.h"
#include "battle/CurrentHealth.h"
#include "battle/Executer.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "core/IAP.h"
#include "core/Player_Story.h"
#include "creatures/Party.h"
#include "creatures/SpeciesRecord.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

void collapse(HealthBar& bar, CurrentHealth& health) {
    // HealthBar::onFrame puts a static bar back in its place every frame, so the flag has to go
    // before the bar can move with the model.
    bar.Static = false;
    health.object().send("W", 1.0F);
    if (const Handle<Object> flourish = health.object().child("Flourish"))
        flourish->get<Animator>()->play("Faint");
}

}  // namespace

void Executer::CheckHealth(Side side) {
    if (mL->Stat_.healthOf(side).empty()) {
        Die(side);
    } else if (side == Side::Enemy) {
        e_canAttack = true;
    } else {
        canAttack = true;
        offerCommands();
    }
}

void Executer::Die(Side side) {
    if (side == Side::Enemy) {
        // UseMove starts EnemyAttack right after the blow; that routine sees this flag and
        // returns, so a fainted enemy gives no answer.
        enemy_died = true;
        e_canAttack = false;
        collapse(*mL->EnemyBar, *enemyCH);
        mL->EnemyMove[0].clear();
        start(!tut() && p->trainerBattle ? EnemyCheck() : WaitPanel(2s, Outcome::Won));
    } else if (tut()) {
        start(WaitPanel(0s, Outcome::Lost));
    } else {
        died = true;
        canAttack = false;
        SpeciesRecord(p->currentZirvan).setHealth(FaintedHealth);
        collapse(*mL->MyBar, *cH);
        Check();
    }
}

void Executer::Check() {
    // A party of one has nobody to switch to, so its faint loses the battle just as a wiped-out
    // party does.
    if (partyMembers(p->Slot).size() == 1 || partyWipedOut(p->Slot)) {
        start(WaitPanel(0s, Outcome::Lost));
    } else if (turn.demandSwitch()) {
        bp->forceSwitch();
    }
}

Routine Executer::EnemyCheck() {
    co_await 1s;
    mL->announce("Enemy Fainted");
    // Has to come before CurrentEnemyZirvan changes below, because the amount is worked out from
    // the enemy that is current.
    payExperience();
    myCreature().leveledUp = false;
    co_await 1s;

    enemy_died = false;
    Trainer& trainer = *p->T;
    const Party& team = trainer.EnemySlot;
    // An enemy that is not in the team gives fallen == team.size(). In a team of six, next is then
    // 7, both tests below fail and SlotDead is not indexed past its end.
    const auto fallen =
        static_cast<size_t>(ranges::find(team, mL->CurrentEnemyZirvan) - team.begin());
    const size_t next = fallen + 1;
    const bool more = next < team.size() && !team[next].empty();
    if (more || next == team.size()) trainer.SlotDead[fallen] = true;
    if (more) {
        mL->clearMessage();
        mL->CurrentEnemyZirvan = team[next];
        p->CheckEnemyZirvan(*p->PH, trainer);
    } else {
        start(WaitPanel(1s, Outcome::TWon));
    }
}

Routine Executer::WaitPanel(Seconds seconds, Outcome d) {
    co_await seconds;
    if (d == Outcome::TWon) {
        trainerBeaten();
    } else {
        start(d == Outcome::Won ? won() : lost());
    }
}

Routine Executer::won() {
    payExperience();
    const bool grew = myCreature().LeveledUp();
    if (grew) co_await 1.5s;
    if (tut()) {
        co_await rivalSays("Brenlow : Hmph, next time...", "Talk");
        turn.finish();
        tutor->battleWon();
    } else {
        p->start(p->Ran());
    }
    myCreature().leveledUp = false;
    if (grew) mL->MyBar->hideExperience();
}

// EnemyCheck has paid the experience as each creature fell, so only the gold is due here.
void Executer::trainerBeaten() {
    IAP::Add("gold", p->T->GoldAmount);
    mL->announce(fmt::format("Gained {} Gold!", p->T->GoldAmount));
    mL->MyBar->hideExperience();
    p->start(p->TrainerDefeat());
}

Routine Executer::lost() {
    if (tut()) {
        co_await rivalSays("Brenlow : Hmph, that's what i thought...", "Triumph");
        mL->clearMessage();
        tutor->battleLost();
    } else {
        p->start(p->Lost());
    }
}

void Executer::payExperience() {
    const float amount = mL->SummedExperience(!tut() && p->wildZirvanBattle);
    myCreature().AddXP(amount);
    mL->Stat_.experience.add(amount);
    mL->MyBar->showExperience(amount);
}

Routine Executer::rivalSays(std::string line, std::string state) {
    tutor->hideMoves();
    mL->announce(line);
    if (const Handle<Object> rival = scene().findNamed("Brenlow3"))
        rival->getBelow<Animator>()->play(state);
    // The callers await this routine, so the tutor hears of the result only after the line has
    // stood for four seconds.
    co_await 4s;
}

}  // namespace tessaroon
