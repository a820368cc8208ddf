/*
 * Runs the battle commands of the tutorial and paces its two hints. Enabling the panel starts a
 * wait that ends in AlFunc, which makes the fight button usable. The first press of that button
 * shows the second hint and starts another wait, which ends in AltFunc, and until then Fight
 * ignores the move buttons. The move names come from the MoveList_Story found on waking.
 */
#include "battle/BattlePanel.h"

#include "animation/Animator.h"
#include "battle/MoveImageUpdater.h"
#include "battle/MoveList_Story.h"
#include "core/Translated.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr Seconds readingTime = 3s;

Text& labelOf(const Button& button) {
    return *button.object().getBelow<Text>();
}

}  // namespace

void BattlePanel::describe(Schema<BattlePanel>& schema) {
    schema.field("fightPanel", &BattlePanel::fightPanel, required);
    schema.field("FightButton", &BattlePanel::FightButton, required);
    schema.field("RunButton", &BattlePanel::RunButton, required);
    schema.field("SwitchButton", &BattlePanel::SwitchButton, required);
    schema.field("BagButton", &BattlePanel::BagButton, required);
    schema.field("moveTxt", &BattlePanel::moveTxt, required);
    schema.field("battleText", &BattlePanel::battleText, required);
    schema.field("clicks", &BattlePanel::clicks);
    schema.field("canAttack", &BattlePanel::canAttack);
    schema.method("FightOpen", &BattlePanel::FightOpen);
    schema.method("Fight", &BattlePanel::Fight);
    // callLater is given AlFunc and AltFunc as text, so these names must match the calls in
    // onEnable and FightOpen.
    schema.method("AlFunc", &BattlePanel::AlFunc);
    schema.method("AltFunc", &BattlePanel::AltFunc);
    schema.method("Translate", &BattlePanel::Translate);
}

void BattlePanel::onWake() {
    mL = scene().find<MoveList_Story>();
    tutAnim = object().get<Animator>();
    tutText = object().child("TutText")->get<Text>();
}

void BattlePanel::onEnable() {
    if (clicks == 0) tutAnim->play("BPTut");
    // Starts on every enabling, whether or not the first hint is still to be shown.
    callLater("AlFunc", readingTime);
}

void BattlePanel::onStart() {
    mL->bttleTxt = battleText;
    Translate();
}

void BattlePanel::Translate() {
    translate(*tutText, {.es = "Toque para abrir el panel",
                         .pt = "Toque para abrir o painel",
                         .ko = "터치 하 여 패널을 엽니다."});
    translate(labelOf(*FightButton), {.es = "Lucha", .pt = "Lutar", .ko = "싸움"});
    translate(labelOf(*RunButton), {.es = "Ejecutar", .pt = "Executar", .ko = "실행"});
    translate(labelOf(*SwitchButton), {.es = "Interruptor", .pt = "Interruptor", .ko = "스위치"});
    translate(labelOf(*BagButton), {.es = "Bolsa", .pt = "Saco", .ko = "가방"});
}

void BattlePanel::AlFunc() {
    FightButton->interactable = true;
}

void BattlePanel::FightOpen() {
    // Only the first press schedules AltFunc. A panel whose data starts clicks at 1 therefore
    // needs canAttack set there too, or AltFunc called some other way.
    if (clicks == 0) {
        clicks = 1;
        tutAnim->play("BPTut2");
        callLater("AltFunc", readingTime);
        tutText->text = "Tap to use an attack";
    }
    fightPanel->setActive(!fightPanel->activeSelf());
    for (size_t slot = 0; slot < moveTxt.size(); ++slot) {
        const std::string& move = mL->Move[slot];
        moveTxt[slot]->text = move;
        // The first move stays usable even without a name, while the other buttons need one.
        moveTxt[slot]->object().getAbove<Button>()->interactable = slot == 0 || !move.empty();
    }
    object().get<MoveImageUpdater>()->UpdateImageTypes();
}

void BattlePanel::Fight(int id) {
    // A tap that comes too early is dropped and not kept for later.
    if (canAttack) mL->UseMove(id);
}

}  // namespace tessaroon
