/*
 * Runs the command panel of a story battle: moves, switching, running and, in its bag methods,
 * items. The scene's buttons call the methods by the names given in describe. Waking looks up the
 * shared battle objects, and each enabling puts the panel back into a known state, so the panel
 * can be hidden at any point. Commands that use up the turn claim it through the Executer's turn,
 * whereas opening a sub-panel only asks whether a choice is still open.
 */
#include "battle/BattlePanel_Story.h"

#include "audio/AudioSource.h"
#include "battle/Executer.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "core/Audio_Story.h"
#include "core/Labels.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/Translated.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

/// By the stored language index.
void word(const Button& button, const Translated& line) {
    Text& label = *button.object().getBelow<Text>();
    // Falls back on the label's own text, so a language without a line here keeps what the scene
    // set.
    label.text = line.byStoredLanguageOr(label.text);
}

}  // namespace

void BattlePanel_Story::describe(Schema<BattlePanel_Story>& schema) {
    using Panel = BattlePanel_Story;
    schema.field("bagPanel", &Panel::bagPanel, required);
    schema.field("zirvanPanel", &Panel::zirvanPanel, required);
    schema.field("enemyPanel", &Panel::enemyPanel, required);
    schema.field("RunButton", &Panel::RunButton, required);
    schema.field("SwitchButton", &Panel::SwitchButton, required);
    schema.field("BagButton", &Panel::BagButton, required);
    schema.field("guiderText", &Panel::guiderText, required);
    schema.field("moveTxt", &Panel::moveTxt, required);
    schema.field("battleText", &Panel::battleText, required);
    schema.field("potionTxt", &Panel::potionTxt, required);
    schema.field("superpotionTxt", &Panel::superpotionTxt, required);
    schema.field("extremepotionTxt", &Panel::extremepotionTxt, required);
    schema.field("maxpotionTxt", &Panel::maxpotionTxt, required);
    schema.field("capsTxt", &Panel::capsTxt, required);
    schema.field("greatTxt", &Panel::greatTxt, required);
    schema.field("superTxt", &Panel::superTxt, required);
    schema.field("ExtremeTxt", &Panel::ExtremeTxt, required);
    schema.field("blk", &Panel::blk, required);
    schema.field("indicators", &Panel::indicators, required);
    schema.method("Fight", &Panel::Fight);
    schema.method("SwitchZirvan", &Panel::SwitchZirvan);
    schema.method("Run", &Panel::Run);
    schema.method("UseBall", &Panel::UseBall);
    schema.method("Bag", &Panel::Bag);
    schema.method("Inc", &Panel::Inc);
    schema.method("CheckBallAmounts", &Panel::CheckBallAmounts);
    schema.method("CheckPotionAmounts", &Panel::CheckPotionAmounts);
    schema.method("FightButtonConfiguration", &Panel::FightButtonConfiguration);
}

// These lookups must precede onEnable, which already uses pl and mL.
void BattlePanel_Story::onWake() {
    pl = scene().find<Player_Story>();
    ui = scene().find<UIHolder>();
    M = scene().find<Manager>();
    aS = scene().find<Audio_Story>();
    mL = scene().find<MoveList_Story>();
    e = scene().find<Executer>();
}

void BattlePanel_Story::onEnable() {
    // Nobody can run from a trainer, and Run checks this again for itself.
    RunButton->interactable = !pl->trainerBattle;
    showOpponent();
    // A command may have hidden the panel in the middle of a fade, or with a sub-panel open.
    blk->setAlpha(0);
    bagPanel->setActive(false);
    zirvanPanel->setActive(false);
    // Stock may have changed since the panel was last shown, so counts and buttons are brought up
    // to date.
    CheckBallAmounts();
    CheckPotionAmounts();
    FightButtonConfiguration();
}

void BattlePanel_Story::onStart() {
    word(*SwitchButton, {.en = "Switch", .es = "Interruptor"});
    word(*BagButton, {.en = "Bag", .es = "Bolsa"});
    word(*RunButton, {.en = "Run", .es = "Ejecutar"});
}

void BattlePanel_Story::showOpponent() {
    // The enemy panel belongs to trainer battles, and is filled in only when it is shown.
    enemyPanel->setActive(pl->trainerBattle);
    if (pl->trainerBattle) pl->UpdateEnemyPanel();
}

void BattlePanel_Story::FightButtonConfiguration() {
    for (size_t slot = 0; slot < moveTxt.size(); ++slot) {
        const std::string& move = mL->Move[slot];
        // An empty slot shows dashes and its button is disabled, the first slot included.
        moveTxt[slot]->text = move.empty() ? "--" : move;
        moveTxt[slot]->object().getAbove<Button>()->interactable = !move.empty();
    }
    // Expects the component on this same object.
    object().get<MoveImageUpdater>()->UpdateImageTypes();
    play(&Audio_Story::SFX1);
}

// Makes no check of the turn here and passes the move number straight on. The click sounds in any
// case.
void BattlePanel_Story::Fight(int id) {
    mL->UseMove(id);
    play(&Audio_Story::SFX1);
}

void BattlePanel_Story::SwitchZirvan() {
    // Looks at the turn without claiming it, so the player can open the list and still choose
    // something else.
    if (!e->turn.choosing()) return;
    zirvanPanel->setActive(true);
    play(&Audio_Story::SFX1);
}

void BattlePanel_Story::forceSwitch() {
    // Must come first: enabling the panel runs onEnable, which closes zirvanPanel, so a list
    // opened earlier would be shut again. There is no test of the turn, unlike in SwitchZirvan.
    object().setActive(true);
    zirvanPanel->setActive(true);
}

void BattlePanel_Story::Run() {
    // The trainer test stands first so that a refused attempt does not claim the turn.
    if (pl->trainerBattle || !e->turn.takeCommand()) return;
    guide("Ran");
    // Started on the player and not on this panel, so the routine does not belong to an object
    // that may be hidden.
    pl->start(pl->Ran());
}

void BattlePanel_Story::guide(const std::string& line) {
    showCaption(*guiderText, line);
}

// Takes a pointer to a member, so callers can name a clip without touching aS. In a scene without
// an Audio_Story nothing is played.
void BattlePanel_Story::play(SoundClip Audio_Story::*clip) {
    if (aS) M->SFX->playOnce((*aS).*clip);
}

}  // namespace tessaroon
