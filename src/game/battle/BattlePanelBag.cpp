/*
 * Handles the bag in a story battle: opening it, and spending the turn on a ball or a potion. Each
 * entry point checks stock and turn at once, then starts a routine that changes the panels behind
 * a fade to black. A ball is handed on to the player's throwing routine, while a potion is applied
 * here and answered by the enemy's attack.
 */
#include <algorithm>

#include "battle/BagItems.h"
#include "battle/BattlePanel_Story.h"
#include "battle/CurrentHealth.h"
#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "core/Audio_Story.h"
#include "core/Fades.h"
#include "core/IAP.h"
#include "core/Labels.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Object.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr int openBag = 1;
constexpr int closeBag = 2;

void offer(std::string_view counter, Button& button, Text& count) {
    button.interactable = IAP::GetDataInt(counter) > 0;
    showStock(count, counter);
}

}  // namespace

// Buttons and counts are paired with ballKinds by position, so a change of order there has to be
// made here as well.
void BattlePanel_Story::CheckBallAmounts() {
    offer(ballKinds[0].counter, *ui->VandraBallBttn, *capsTxt);
    offer(ballKinds[1].counter, *ui->GreatVandraBttn, *greatTxt);
    offer(ballKinds[2].counter, *ui->SuperBttn, *superTxt);
    offer(ballKinds[3].counter, *ui->ExtremeBttn, *ExtremeTxt);
}

void BattlePanel_Story::CheckPotionAmounts() {
    offer(potionKinds[0].counter, *ui->PotionBttn, *potionTxt);
    offer(potionKinds[1].counter, *ui->SuperPotion, *superpotionTxt);
    offer(potionKinds[2].counter, *ui->extremPotion, *extremepotionTxt);
    offer(potionKinds[3].counter, *ui->Maxpotion, *maxpotionTxt);
}

void BattlePanel_Story::Bag(int i) {
    if (!e->turn.choosing()) return;
    // Other values leave the bag as it is but still hide the enemy panel.
    if (i == openBag || i == closeBag) start(Bagx(i == openBag));
    enemyPanel->setActive(false);
    play(&Audio_Story::BagNoise);
}

Routine BattlePanel_Story::Bagx(bool open) {
    co_await dipToBlack();
    bagPanel->setActive(open);
    CheckBallAmounts();
    CheckPotionAmounts();
    if (!open) showOpponent();
}

void BattlePanel_Story::UseBall(const std::string& type) {
    const BallKind* ball = findBall(type);
    if (pl->trainerBattle || !ball || IAP::GetDataInt(ball->counter) <= 0) return;
    // Comes last because it claims the turn, which a ball that is unknown or out of stock must not
    // use up.
    if (!e->turn.takeCommand()) return;
    start(Ballx(type));
    play(&Audio_Story::BagNoise);
}

// Takes the name by value, since the routine goes on after the caller's string may be gone.
Routine BattlePanel_Story::Ballx(std::string type) {
    play(&Audio_Story::BagNoise);
    co_await dipToBlack();
    bagPanel->setActive(false);
    pl->start(pl->ThrowBall(*findBall(type)));
}

void BattlePanel_Story::Inc(int i) {
    // Buttons count from 1. For 0 the subtraction gives -1, which becomes a huge size_t, so the
    // single test below refuses numbers that are too low or too high.
    const auto kind = static_cast<size_t>(i - 1);
    if (kind >= potionKinds.size() || IAP::GetDataInt(potionKinds[kind].counter) <= 0) return;
    if (!e->turn.takeCommand()) return;
    start(Potion(kind));
    play(&Audio_Story::BagNoise);
}

Routine BattlePanel_Story::Potion(size_t kind) {
    const SpeciesRecord record(pl->currentZirvan);
    const auto maximum = static_cast<float>(record.maxHealth());
    if (IAP::GetDataInt("potion") < 0) IAP::SetPlayerData("potion", 1);
    co_await dipToBlack();

    IAP::AddPlayerData(potionKinds[kind].counter, -1);
    bagPanel->setActive(false);
    float& health = e->cH->currentHealth;
    // Healing stops at the maximum: 15 + 20 with a maximum of 30 gives 30. The infinite potion
    // relies on this to fill up exactly.
    health = std::min(health + potionKinds[kind].heals, maximum);
    mL->Stat_.CH_CURRENT(health, maximum);
    // Written to the record too, so the healing is not confined to this battle's own health value.
    record.setHealth(health);
    co_await 0.05s;
    mL->start(mL->EnemyAttack(1));
}

Routine BattlePanel_Story::dipToBlack() {
    co_await fadeOutToBlack(blk, 0.5s);
    // Not awaited, so the caller goes on and swaps panels while the screen is still dark.
    blk->fadeTo(0, 0.5s);
}

}  // namespace tessaroon
