/*
 * Builds a grid of cells at wake, spread over three pages, and moves owned creatures from it into
 * the party. A cell's press calls Current, which remembers the species and opens the side panel.
 * ChangeZirvan then hands that creature to Player_Story, redraws the grid and starts a delayed
 * closing of the panel. Grid and side panel both depend on the slots in p, so redrawing has to
 * follow a change to them.
 */
#include "screens/ComputerHolder.h"

#include <fmt/core.h>
#include <algorithm>

#include "animation/Animator.h"
#include "base/Ranges.h"
#include "core/Icons.h"
#include "core/Player_Story.h"
#include "creatures/Party.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void ComputerHolder::describe(Schema<ComputerHolder>& schema) {
    schema.field("currentscreen", &ComputerHolder::currentscreen);
    schema.field("sidePanelanim", &ComputerHolder::sidePanelanim, required);
    schema.field("one", &ComputerHolder::one, required);
    schema.field("two", &ComputerHolder::two, required);
    schema.field("three", &ComputerHolder::three, required);
    schema.field("cell", &ComputerHolder::cell, required);
    schema.field("unknown", &ComputerHolder::unknown);
    schema.field("sidePanel", &ComputerHolder::sidePanel, required);
    schema.field("current", &ComputerHolder::current);
    schema.method("Current", &ComputerHolder::Current);
    schema.method("ChangeZirvan", &ComputerHolder::ChangeZirvan);
    schema.method("SwitchScreen", &ComputerHolder::SwitchScreen);
    schema.method("PanelGO", &ComputerHolder::PanelGO);
    schema.method("CheckOneScreen", &ComputerHolder::CheckOneScreen);
    schema.method("D", &ComputerHolder::D);
}

void ComputerHolder::onWake() {
    p = scene().find<Player_Story>();
    for (const Species& species : allSpecies()) {
        if (species.can(Species::Owned)) grid.push_back({std::string(species.name), {}});
    }
    // Rounds up so that the last cell still falls on a page: 20 species give (20 + 2) / 3 = 7,
    // hence pages of 7, 7 and 6. With no species the loop does not run, so nothing is divided by
    // the resulting 0.
    const std::size_t perPage = (grid.size() + pages().size() - 1) / pages().size();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        Object& made = scene().spawn(cell, {pages().at(i / perPage)->child("Grid").get(), {}, {}});
        made.name = grid[i].species;
        // Replaces the button's press list with one call by method name, so "Current" must match
        // the name given in describe.
        made.getBelow<Button>()->onPress.list = {{object(), "Current", Node::ofText(made.name)}};
        grid[i].cell = made;
    }
    showPage(1);
}

void ComputerHolder::onEnable() {
    for (int slot = 1; slot <= std::ssize(sidePanel); ++slot)
        CheckPanel(slot, p->Slot.at(slot - 1));
    CheckOneScreen();
    PanelGO();
}

bool ComputerHolder::inStorage(const std::string& species) const {
    return SpeciesRecord(species).owned() && ranges::count(p->Slot, species) == 0;
}

void ComputerHolder::CheckOneScreen() {
    for (const Place& place : grid) {
        const SpeciesRecord record(place.species);
        Button& button = *place.cell->getBelow<Button>();
        button.interactable = record.owned();
        // Has to come after the button is set from ownership, since D just switches off: an owned
        // creature in the party ends up disabled.
        D(place.species);
        button.object().get<Image>()->sprite =
            record.owned() ? speciesIcon(place.species) : unknown;
        place.cell->getBelow<Text>()->text =
            record.owned() ? fmt::format("{} {}", place.species, record.level()) : "";
    }
}

void ComputerHolder::D(const std::string& name) {
    const auto place = ranges::find(grid, name, &Place::species);
    if (place != grid.end() && ranges::count(p->Slot, name) > 0) {
        place->cell->getBelow<Button>()->interactable = false;
    }
}

void ComputerHolder::CheckPanel(int panel, const std::string& name) {
    if (!isPartySlot(panel)) return;
    const Object& button = sidePanel.at(panel - 1)->object();
    button.get<Image>()->sprite = speciesIcon(name);
    button.parent()->getBelow<Text>()->text = name.empty() ? "Free" : name;
}

void ComputerHolder::Current(const std::string& n) {
    current = n;
    sidePanelanim->object().setActive(true);
    sidePanelanim->play("SidePanelAnim");
}

void ComputerHolder::ChangeZirvan(int slot) {
    // Slot 1 cannot be exchanged here. The storage test also stops a second press from putting the
    // same creature into two slots.
    if (slot == 1 || !isPartySlot(slot) || !inStorage(current)) return;
    const std::string leaving = p->Slot.at(slot - 1);
    // With slots 1 and 2 filled, picking slot 5 puts the creature into slot 3.
    if (leaving.empty()) {
        slot = firstFreeSlot(p->Slot).value_or(slot);  // The party ends at its first gap.
    } else {
        SpeciesRecord(leaving).heal();
        // Slot 1 is not exchanged here, so its creature can take over when the lead leaves the
        // party.
        if (p->currentZirvan == leaving) p->currentZirvan = p->Slot.front();
    }
    p->RecieveZirvan(slot, current);
    CheckOneScreen();
    start(CheckPanelScreen(slot, current));
}

// Takes the name by value because the coroutine outlives the call and current may change during
// the wait.
Routine ComputerHolder::CheckPanelScreen(int panel, std::string name) {
    CheckPanel(panel, name);
    co_await 2s;
    // Choosing another species within the two seconds keeps the panel open for it.
    if (current == name) PanelGO();
}

void ComputerHolder::PanelGO() {
    sidePanelanim->object().setActive(false);
}

void ComputerHolder::SwitchScreen(const std::string& direction) {
    if (direction == "L") showPage(currentscreen - 1);
    if (direction == "R") showPage(currentscreen + 1);
}

void ComputerHolder::showPage(int page) {
    // Turning back from page 1 asks for 0 and turning forward from page 3 asks for 4; both are
    // ignored.
    if (page < 1 || page > std::ssize(pages())) return;
    currentscreen = page;
    for (int i = 0; i < std::ssize(pages()); ++i) pages().at(i)->setActive(i + 1 == page);
}

}  // namespace tessaroon
