/*
 * Fills the party panel each time it is enabled and decides whether it may be closed. onEnable()
 * asks the turn whether a switch is forced, then Check() writes every slot and CheckAvailability()
 * corrects the empty and fainted ones. TurnOff() follows the answer kept in forced, which is read
 * again only at the next enabling.
 */
#include "battle/SwitchPanel.h"

#include <fmt/core.h>

#include "animation/Animator.h"
#include "battle/Executer.h"
#include "core/Icons.h"
#include "core/Labels.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

void showMember(const Object& card, const std::string& species) {
    partOf<Image>(card, "Icon").sprite = speciesIcon(species);
    partOf<Text>(card, "Level").text =
        species.empty() ? "" : fmt::format("Level {}", SpeciesRecord(species).level());
    showMemberCard(card, species);
}

}  // namespace

void SwitchPanel::describe(Schema<SwitchPanel>& schema) {
    schema.field("t", &SwitchPanel::t, required);
    schema.field("b", &SwitchPanel::b, required);
    schema.field("closeButton", &SwitchPanel::closeButton, required);
    schema.method("Check", &SwitchPanel::Check);
    schema.method("CheckAvailability", &SwitchPanel::CheckAvailability);
    schema.method("TurnOff", &SwitchPanel::TurnOff);
}

void SwitchPanel::onEnable() {
    p = scene().find<Player_Story>();
    // Without a player there is no party to show, and Check() uses p without a test.
    if (!p) return;
    forced = scene().find<Executer>()->turn.mustSwitch();
    closeButton->object().setActive(!forced);
    // The order matters: Check() writes numbers for every slot, and would overwrite "--" and
    // "Fainted" if it came second.
    Check();
    CheckAvailability();
    object().get<Animator>()->play("SwitchPanelUp");
}

void SwitchPanel::Check() {
    const Party& party = p->Slot;
    for (size_t slot = 0; slot < partySize; ++slot) {
        const SpeciesRecord record(party[slot]);
        // The current health has up to seven significant digits and no trailing zeros, so 35.0
        // shows as 35 and 12.5 as 12.5.
        t[slot]->text = fmt::format("{:.7g}/{}", record.fightingHealth(), record.maxHealth());
        showMember(b[slot]->object(), party[slot]);
    }
}

void SwitchPanel::CheckAvailability() {
    const Party& party = p->Slot;
    for (size_t slot = 0; slot < partySize; ++slot) {
        const SpeciesRecord record(party[slot]);
        const bool empty = party[slot].empty();
        if (empty) t[slot]->text = "--";
        if (record.fainted()) t[slot]->text = "Fainted";
        // One without saved health is at full health, as it fights.
        b[slot]->interactable = !empty && !record.fainted();
    }
}

void SwitchPanel::TurnOff() {
    // Hiding the close button does not stop other calls, so a forced switch keeps the panel open
    // here as well.
    if (!forced) object().setActive(false);
}

}  // namespace tessaroon
