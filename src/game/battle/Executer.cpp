/*
 * Opens a battle, binds the two fighters and hands the turn to the player. `beginBattle` comes
 * first; `sendOut` and `bringOutEnemy` then fill in the health, animator and element fields of
 * their sides. `fighter` gathers these for the move code, so both sides must be bound before it is
 * used. In tutorial mode a BattleTutor on the same object stands in for the story panel.
 */
#include "battle/Executer.h"

#include <algorithm>

#include "animation/Animator.h"
#include "battle/Barscript.h"
#include "battle/BattlePanel_Story.h"
#include "battle/BattleTutor.h"
#include "battle/CurrentHealth.h"
#include "battle/EnemyZirvan.h"
#include "battle/HealthBar.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Audio_Story.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "creatures/Zirvan.h"
#include "scene/Scene.h"
#include "scene/Schema.h"

namespace tessaroon {

void Executer::describe(Schema<Executer>& schema) {
    schema.field("currentAnimation", &Executer::currentAnimation);
    schema.field("currentEnemyAnimation", &Executer::currentEnemyAnimation);
    schema.field("canAttack", &Executer::canAttack);
    schema.field("e_canAttack", &Executer::e_canAttack);
    schema.field("died", &Executer::died);
    schema.field("enemy_died", &Executer::enemy_died);
    schema.field("cH", &Executer::cH);
    schema.field("enemyCH", &Executer::enemyCH);
    schema.field("MyType", &Executer::MyType);
    schema.field("MyType2", &Executer::MyType2);
    schema.field("EnemyType", &Executer::EnemyType);
    schema.field("EnemyType2", &Executer::EnemyType2);
    schema.field("MyHitType", &Executer::MyHitType);
    schema.field("EnemyHitType", &Executer::EnemyHitType);
    schema.field("Base", &Executer::Base);
    schema.field("EnemyBase", &Executer::EnemyBase);
    // `ExecuteMove` needs a side that the message does not carry, so each of the two names fixes
    // one.
    schema.answer<std::string>("ExecuteMove", [](Executer& self, const std::string& move) {
        self.ExecuteMove(Side::Me, move);
    });
    schema.answer<std::string>("EnemyExecuteMove", [](Executer& self, const std::string& move) {
        self.ExecuteMove(Side::Enemy, move);
    });
    schema.method("ChangeEnemyType", &Executer::ChangeEnemyType);
}

void Executer::onWake() {
    mL = object().get<MoveList_Story>();
    // Found on waking, because `onStart` already asks `tut` whether to look for the story objects.
    tutor = object().get<BattleTutor>();
}

void Executer::onStart() {
    if (tut()) return;
    p = scene().find<Player_Story>();
    bp = p->BattlePanel->get<BattlePanel_Story>();
    aS = scene().find<Audio_Story>();
    M = object().get<Manager>();
}

bool Executer::beginBattle() {
    // A refused start returns before any flag is touched, so the running battle is not disturbed.
    // `died` is not reset here; `sendOut` does that.
    if (!turn.begin()) return false;
    canAttack = true;
    e_canAttack = true;
    enemy_died = false;
    return true;
}

void Executer::sendOut(Object& model, Typing types) {
    // Has to be set before the gauges, as `myCreature` reaches the creature through it.
    cH = model.get<CurrentHealth>();
    currentAnimation = cH->body->getBelow<Animator>();
    MyType = types.first;
    MyType2 = types.second;
    died = false;

    mL->MyBar = model.getBelow<HealthBar>();
    mL->MyBar->hideExperience();
    Stat& gauges = mL->Stat_;
    // The gauges get the new model's bars before their values, so that the values do not go to the
    // bars of the creature before.
    gauges.health.bar = mL->MyBar->Bar;
    gauges.experience.bar = mL->MyBar->XPBar;
    gauges.XP(myCreature().curXP, myCreature().maxXP);
    // In the tutorial the gauge starts full: a creature with 12 of 40 shows 40 there and 12 in the
    // story.
    gauges.CH_CURRENT(tut() ? cH->maxHealth : cH->currentHealth, cH->maxHealth);
}

bool Executer::bringOutEnemy(ZirvanHolder& rack, const std::string& species, Species::Role role) {
    // Checked before the model comes out, so a refusal changes nothing. It also comes before the
    // lookup below, whose result is used unchecked.
    if (!speciesCan(species, role)) return false;
    Object& model = *rack.bringOut(Side::Enemy, species);
    mL->ChangeCurrentE_Zirvan(species, model);
    mL->EnemyMoveChecker();
    enemyCH = model.get<CurrentHealth>();
    currentEnemyAnimation = enemyCH->body->getBelow<Animator>();
    const Typing types = findSpecies(species)->typesAs(role);
    EnemyType = types.first;
    EnemyType2 = types.second;
    // Lets the new creature act even if the one before it had been barred from attacking.
    e_canAttack = true;
    return true;
}

void Executer::offerCommands() {
    // When the turn is refused the panel stays as it is; nothing here hides it.
    if (turn.offer()) commandPanel().setActive(true);
}

Object& Executer::commandPanel() {
    // `bp` is empty in the tutorial, so the mode has to be asked first.
    return tut() ? tutor->commandPanel() : bp->object();
}

void Executer::ChangeEnemyType(const std::string& type) {
    // The search skips the first name, which belongs to None. A name's index is its enum value:
    // the one at index 3 yields 3. An unknown name leaves the type alone, and the second type is
    // never changed.
    const auto* name = std::find(elementNames.begin() + 1, elementNames.end(), type);
    if (name != elementNames.end())
        EnemyType = static_cast<ZirvanType>(name - elementNames.begin());
}

// `power` and `hitType` refer to the fields themselves, so writing to them updates `Base` or
// `EnemyBase` and the hit type. Types, level, stats and `canAttack` are copies; after a change,
// ask for a new Fighter.
Executer::Fighter Executer::fighter(Side side) {
    if (side == Side::Me) {
        const Zirvan& mine = myCreature();
        return {*cH,
                currentAnimation.get(),
                {MyType, MyType2},
                mine.Level,
                mine.Attack,
                mine.Defense,
                Base,
                MyHitType,
                canAttack};
    }
    const EnemyZirvan& enemy = *mL->CurrentEnemyZirvanClass;
    return {*enemyCH,
            currentEnemyAnimation.get(),
            {EnemyType, EnemyType2},
            mL->EnemyLevel,
            enemy.Attack,
            enemy.Defense,
            EnemyBase,
            EnemyHitType,
            e_canAttack};
}

// Valid only after `sendOut`; the Zirvan sits on the same object as the health.
Zirvan& Executer::myCreature() {
    return *cH->object().get<Zirvan>();
}

}  // namespace tessaroon
