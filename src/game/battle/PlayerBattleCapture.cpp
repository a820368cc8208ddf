/*
 * Plays out a thrown ball, from the throw to the end of the battle or the enemy's reply.
 * ThrowBall() settles the outcome through Chance() before the ball is shown, then times the
 * animation, the messages and the hiding of the enemy's body around it. A catch goes on to
 * ProcessCapture() and ends the battle with Ran(), while a miss shows the body again and lets the
 * enemy attack.
 */
#include "animation/Animator.h"
#include "battle/BagItems.h"
#include "battle/BattlePanel_Story.h"
#include "battle/Capture.h"
#include "battle/CurrentHealth.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/IAP.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Object.h"

namespace tessaroon {

Routine Player_Story::ThrowBall(BallKind kind) {
    const std::string type(kind.type);
    bp->object().setActive(false);
    ML->announce("Threw " + type);
    const bool caught = Chance(kind);
    Object& ball = PH->capsoraAnim->object();
    ball.setActive(true);
    ball.send("ChangeBall", type);
    PH->capsoraAnim->play(caught ? "Capsora" : "Capsora2");
    co_await 0.4s;

    E->enemyCH->body->setActive(false);
    if (caught) {
        co_await 4.6s;
        ML->clearMessage();
        bp->guide("WooHoo!, you captured a Vandra Monster!");
        // The ball is spent in the frame that stores the creature, so that both are saved together.
        IAP::AddPlayerData(kind.counter, -1);
        ProcessCapture();
        co_await 1.5s;
        start(Ran());
    } else {
        co_await kind.struggle;
        PH->capsoraAnim->play("BreakFree");
        IAP::AddPlayerData(kind.counter, -1);
        E->enemyCH->CheckBodyActive();
        ML->announce("Aargh, maybe next time");
        co_await 1s;
        ML->clearMessage();
        ML->start(ML->EnemyAttack(1));
    }
}

bool Player_Story::Chance(const BallKind& kind) {
    const CurrentHealth& wild = *E->enemyCH;
    // The current enemy must name a known species, as the lookup is used without a test.
    const int rate = findSpecies(ML->CurrentEnemyZirvan)->catchRate;
    return ballHolds({wild.maxHealth, wild.currentHealth, rate, kind.factor},
                     [this] { return random().below(0, highestShakeDraw + 1); });
}

void Player_Story::ProcessCapture() {
    const SpeciesRecord record(ML->CurrentEnemyZirvan);
    // Catching an owned species again changes nothing here: its record keeps its level and health,
    // though the ball is spent.
    if (record.owned()) return;
    record.setLevel(ML->EnemyLevel);
    record.setHealth(E->enemyCH->currentHealth);
    // With no free slot, the level and health are still recorded but the party stays as it is.
    if (const auto slot = firstFreeSlot(Slot)) RecieveZirvan(*slot, ML->CurrentEnemyZirvan);
}

}  // namespace tessaroon
