/*
 * Carries out one move, from its table row to the health that it costs. ExecuteMove finds the row,
 * stores its power and element with the attacker and has present play sound, pose and effects.
 * DealDamage then works out the hit from both fighters, and HealthDealer books it on the target
 * and, for an enemy, checks for the faint at once.
 */
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "battle/Biomes.h"
#include "battle/CurrentHealth.h"
#include "battle/Damage.h"
#include "battle/Executer.h"
#include "battle/MoveEffects.h"
#include "battle/MoveList_Story.h"
#include "battle/MoveTable.h"
#include "core/Audio_Story.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "render/Atmosphere.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

constexpr std::pair<MoveRow::Sound, SoundClip Audio_Story::*> moveSounds[] = {
    {MoveRow::Sound::Hit1, &Audio_Story::Hit1}, {MoveRow::Sound::Punch, &Audio_Story::Punch},
    {MoveRow::Sound::Bite, &Audio_Story::Bite}, {MoveRow::Sound::Scratch, &Audio_Story::Scratch},
    {MoveRow::Sound::Fire, &Audio_Story::Fire}, {MoveRow::Sound::Bubble, &Audio_Story::Bubble},
};

}  // namespace

void Executer::ExecuteMove(Side side, const std::string& move) {
    const Fighter attacker = fighter(side);
    if (!attacker.canAttack) return;

    // A name without a row hits as the side's previous move did.
    if (const MoveRow* row = tut() ? findTutorialMove(move) : findMove(side, move)) {
        // Fleeing ends the move here, so its row is neither presented nor turned into damage.
        if (row->extra == MoveRow::Extra::Flee) {
            p->start(p->Ran());
            return;
        }
        // Fighter refers to the side's own values, so these assignments outlast the local
        // variable. DealDamage fetches the fighter again and reads them there.
        attacker.power = row->power;
        attacker.hitType = row->type;
        present(*row, side);
    }
    DealDamage(side);
}

void Executer::present(const MoveRow& move, Side attacking) {
    const Fighter attacker = fighter(attacking);
    // Sound::None matches no entry, which leaves a move without a row sound silent here;
    // MoveEffects may still play one of its own.
    for (const auto& [sound, clip] : moveSounds) {
        if (sound == move.sound && aS) M->SFX->playOnce((*aS).*clip);
    }
    if (move.extra == MoveRow::Extra::FogFlash) start(WPuls());

    Object& model = attacker.health.object();
    const Presentation shown = move.presentation(model.name);
    if (!shown.state.empty()) attacker.animation->play(shown.state);
    const bool lunging = shown.lunge && !tut();
    if (lunging) model.send("Tackle");
    if (const Handle<MoveEffects> effects = model.getAbove<MoveEffects>())
        effects->show(move, lunging, model, fighter(opponentOf(attacking)).health.object());
}

Routine Executer::WPuls() {
    const Handle<Atmosphere> air = scene().find<Biomes>()->air();
    air->fog = true;
    co_await 1.5s;
    // The handle is tested again because the atmosphere may have gone during the wait.
    if (air) air->fog = false;
}

void Executer::DealDamage(Side attacking) {
    const Fighter attacker = fighter(attacking);
    const Fighter defender = fighter(opponentOf(attacking));
    const Hit hit{attacker.attack,  attacker.level,   attacker.power,
                  attacker.hitType, defender.defence, defender.types};
    const auto damage = damageOf(hit, [this] { return random().between(weakestRoll, 1.0F); });
    // Without a result nothing follows: the gauge stays, no faint is checked and BodyDamage does
    // not start.
    if (damage) HealthDealer(opponentOf(attacking), *damage);
}

void Executer::HealthDealer(Side target, float dmg) {
    CurrentHealth& health = fighter(target).health;
    // The gauge must drop before CheckHealth runs below, since that decides by the gauge and not
    // by currentHealth.
    mL->Stat_.healthOf(target).add(-dmg);
    if (target == Side::Me) {
        health.Subtract(dmg);  // The enemy's turn checks for the faint when it ends.
    } else {
        health.currentHealth -= dmg;
        CheckHealth(Side::Enemy);
    }
    health.start(health.BodyDamage());
}

}  // namespace tessaroon
