/*
 * Mirrors the party slots of Player_Story on the overworld panel and lets the lead be changed.
 * onWake finds the shared objects first, as the refresh on enabling reads them. Check, CheckHealth
 * and CheckButtons then redraw their own parts from the same slots. An index means the same slot
 * in I, LText, HText, Slot, Arrow and slotButton.
 */
#include "screens/PanelSync.h"

#include <fmt/core.h>
#include <algorithm>

#include "animation/Animator.h"
#include "base/Ranges.h"
#include "battle/Executer.h"
#include "core/Icons.h"
#include "core/Labels.h"
#include "core/Player_Story.h"
#include "core/Prefs.h"
#include "core/UIHolder.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void PanelSync::describe(Schema<PanelSync>& schema) {
    schema.field("I", &PanelSync::I, required);
    schema.field("LText", &PanelSync::LText, required);
    schema.field("HText", &PanelSync::HText, required);
    schema.method("Check", &PanelSync::Check);
    schema.method("CheckHealth", &PanelSync::CheckHealth);
    schema.method("CheckButtons", &PanelSync::CheckButtons);
    schema.method("ChangeCurrentZRV", &PanelSync::ChangeCurrentZRV);
}

void PanelSync::onWake() {
    ui = scene().find<UIHolder>();
    p = scene().find<Player_Story>();
    E = scene().find<Executer>();
}

void PanelSync::onEnable() {
    refresh();
    E->enemy_died = false;
}

void PanelSync::onStart() {
    // Check leaves the arrows alone when the lead is in no slot, so they are cleared here first.
    for (const auto& arrow : ui->Arrow) arrow->setActive(false);
    refresh();
}

void PanelSync::refresh() {
    Check();
    CheckButtons();
    CheckHealth();
}

void PanelSync::Check() {
    for (std::size_t i = 0; i < I.size(); ++i) {
        const std::string& species = p->Slot.at(i);
        LText[i]->text =
            species.empty() ? "--" : fmt::format("Lvl : {}", SpeciesRecord(species).level());
        I[i]->sprite = speciesIcon(species);
        showMemberCard(*I[i]->object().parent(), species);
    }
    // Until a lead is chosen, the creature in the first slot fights.
    const auto* lead =
        p->currentZirvan.empty() ? p->Slot.begin() : ranges::find(p->Slot, p->currentZirvan);
    if (lead == p->Slot.end()) return;
    // Slots are compared by address and not by name, so one arrow at most is shown even if two
    // slots hold equal text.
    for (std::size_t i = 0; i < I.size(); ++i) ui->Arrow.at(i)->setActive(&p->Slot.at(i) == lead);
}

void PanelSync::CheckHealth() {
    for (std::size_t i = 0; i < HText.size(); ++i) {
        Text& label = *HText[i];
        if (p->Slot.at(i).empty()) {
            label.text = "--";
            label.color = colors::yellow;
            // An empty slot is done at this point, before a SpeciesRecord is made from its name.
            continue;
        }
        const SpeciesRecord record(p->Slot.at(i));
        // The g format drops trailing zeros, so 12.0 reads 12 while 12.5 stays; a fainted creature
        // reads 0 whatever its fighting health.
        label.text = fmt::format("{:g}/{}", record.fainted() ? 0 : record.fightingHealth(),
                                 record.maxHealth());
        label.color = record.fainted() ? colors::red : colors::white;
        showMemberCard(*I[i]->object().parent(), p->Slot.at(i));
    }
}

void PanelSync::CheckButtons() {
    // Starts at index 1, so the first slot's button is left as it is.
    for (std::size_t i = 1; i < p->Slot.size(); ++i) {
        ui->slotButton.at(i)->interactable = !p->Slot[i].empty();
    }
}

void PanelSync::ChangeCurrentZRV(int slot) {
    // Slot 3 reads index 2. A number outside the party leaves the lead unchanged, and that lead is
    // then stored and drawn again.
    if (isPartySlot(slot)) {
        p->currentZirvan = p->Slot.at(slot - 1);
        ui->slotButton.at(slot - 1)->object().getAbove<Animator>()->play("BigScale1");
    }
    SecurePrefs::setString("CurrentZRV", p->currentZirvan);
    Check();
}

}  // namespace tessaroon
