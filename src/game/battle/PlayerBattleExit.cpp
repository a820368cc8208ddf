/*
 * Ends a battle in one of three ways and brings the player back to the world, or loads a scene
 * after a loss. Ran(), TrainerDefeat() and Lost() each go on only if turn.end() accepts the
 * ending. They then await leaveArena(), and the first two restore the world with
 * ReturnFromBattle().
 */
#include "battle/BattlePanel_Story.h"
#include "battle/Biomes.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Ads.h"
#include "core/Fades.h"
#include "core/Loader.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "scene/Object.h"
#include "screens/PanelSync.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr int wildBattlesPerAdvert = 10;

}  // namespace

Routine Player_Story::Ran() {
    if (!E->turn.end()) co_return;
    co_await leaveArena();
    ReturnFromBattle();
    // Counting from 0, the tenth return shows the advert and starts the count again. Captures
    // count too, since they end in Ran().
    if (++ad == wildBattlesPerAdvert) {
        ad = 0;
        Ads::Interstitial();
    }
}

Routine Player_Story::TrainerDefeat() {
    if (!E->turn.end()) co_return;
    co_await leaveArena();
    cam->transform().setLocalRotation(noRotation);
    T->markBeaten();
    ML->CurrentEnemyZirvan.clear();
    ReturnFromBattle();
    // ReturnFromBattle() resets trainerBattle and the slots but leaves T set, so the trainer can
    // still be read here.
    if (T->GymLeader) start(SpecialPerson(T->LeaderName));
}

Routine Player_Story::Lost() {
    if (!E->turn.end()) co_return;
    co_await leaveArena();
    Ads::Interstitial_Story();
    Loader::Load("One");
}

Routine Player_Story::leaveArena() {
    bp->object().setActive(false);
    co_await 1s;
    ui->hush();
    ML->bttleTxt->object().setActive(false);
    co_await fadeOutToBlack(ui->blk, 1s);
    ui->blk->fadeTo(0, 1s);
}

void Player_Story::ReturnFromBattle() {
    object().tag = "Player";
    trainerBattle = false;
    ML->TrainerSlot = {};
    M->PH->clear(Side::Me);
    M->PH->clear(Side::Enemy);
    Biomes::Delete();
    showWorld(true);
    bp->guiderText->object().setActive(false);
    bp->battleText->object().setActive(false);
    ps->refresh();
    M->MusicChecker();

    E->turn.finish();
    encounterTime = encounterDelay;
    canEncounter = true;
    release();
}

}  // namespace tessaroon
