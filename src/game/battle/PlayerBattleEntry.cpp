/*
 * Takes the player from the world into a wild or a trainer battle, and colours the trainer's party
 * indicators. Battle() and TrainerBattle() both stop at once if beginBattle() refuses, then await
 * enterArena(), so that creatures are brought out only after the arena has replaced the world.
 * TrainerBattle() also sets T and the trainer's slots, which UpdateEnemyPanel() reads.
 */
#include "battle/BattlePanel_Story.h"
#include "battle/Biomes.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "battle/ZirvanHolder.h"
#include "core/Audio_Story.h"
#include "core/Fades.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "render/Model.h"
#include "scene/Scene.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/CanvasHolder.h"

namespace tessaroon {

namespace {

constexpr Color noCreature{1, 116 / 255.0F, 116 / 255.0F, 116 / 255.0F};

}  // namespace

Routine Player_Story::Battle() {
    if (!E->beginBattle()) co_return;
    M->playMusic(&Audio_Story::WildBattle);
    co_await enterArena();
    wildZirvanBattle = true;
    CheckZirvan(*M->PH);
    CheckWildEnemyZirvan(*M->PH);
    co_await 1s;
    // Either check above may have started Ran(), which ends the turn, so commands are offered only
    // while it is still opening.
    if (E->turn.opening()) E->offerCommands();
}

Routine Player_Story::TrainerBattle(Handle<Trainer> t) {
    if (!E->beginBattle()) co_return;
    co_await enterArena();
    wildZirvanBattle = false;
    trainerBattle = true;
    T = t;
    if (const Handle<Model> figure = t->object().getBelow<Model>()) M->PH->standOpponent(*figure);
    ML->TrainerSlot = t->EnemySlot;
    bp->guiderText->object().setActive(false);
    CheckZirvan(*M->PH);
    CheckEnemyZirvan(*M->PH, *t);
}

Routine Player_Story::enterArena() {
    taken = true;
    canEncounter = false;
    startFadeToBlack(*ui->blk, 1s);
    // The fade takes 1 s and is not awaited, so this wait leaves about a second of black before
    // the swap below.
    co_await 2s;

    ui->blk->fadeTo(0, 1s);
    ui->blk->color = colors::white;
    ui->hush();
    C->StorePanel->setActive(false);
    C->Invetory->setActive(false);
    showWorld(false);
    scene().find<Biomes>()->SpawnBiomeStory(currentBiome);
}

void Player_Story::showWorld(bool shown) {
    M->PH->object().setActive(!shown);
    cam->setActive(shown);
    ui->regScreen->setActive(shown);
    allowWalking(shown);
}

void Player_Story::UpdateEnemyPanel() {
    for (size_t slot = 0; slot < partySize; ++slot) {
        const Color fighter = T->SlotDead[slot] ? colors::red : colors::white;
        // An empty slot gets noCreature whatever SlotDead says.
        bp->indicators[slot]->color = ML->TrainerSlot[slot].empty() ? noCreature : fighter;
    }
}

}  // namespace tessaroon
