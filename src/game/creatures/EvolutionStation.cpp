/*
 * Runs a visit to the evolution station, from the entry check to the return to the walking
 * display. Wizard claims the player and opens the panel, whose buttons and captions show what each
 * party slot can do. From there CheckEvolution starts Evolve, which pays, plays the change and
 * replaces the creature, while LeaveW closes the panel without an evolution. Both ways out end in
 * finishClosing.
 */
#include "animation/Animator.h"
#include "core/IAP.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "creatures/Evolution.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Object.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

// Entry asks for more than one evolution costs: a visitor with 20 diamonds has 10 left after
// evolving a creature. Wizard's message spells out the 20, so the two must change together.
constexpr int diamondsToEnter = 20;
constexpr int diamondsPerEvolution = 10;

/// What a species evolves into; empty for the last of a family, and for a form that is owned
/// already, whose record would be overwritten.
std::string nextForm(const std::string& species) {
    const Species* row = findSpecies(species);
    const std::string form(row ? row->evolution.into : "");
    return SpeciesRecord(form).owned() ? "" : form;
}

bool canEvolve(const std::string& species, int slot) {
    return !nextForm(species).empty() &&
           !evolvedForm(species, SpeciesRecord(species).level(), slot).empty();
}

/// A slot's species, and what keeps it from evolving.
std::string captionFor(const std::string& name, int slot) {
    // A name that is not in the species table is shown as it is, with no remark.
    const Species* species = findSpecies(name);
    if (!species) return name;
    const Species::Evolution& next = species->evolution;
    // The tests run from the most lasting obstacle to the least. With a required level of 16, a
    // creature at 12 reads "Needs level 16" whatever its slot. Once these tests are passed, the
    // slot is all that can still make canEvolve fail.
    if (next.into.empty()) return name + "\nFully grown";
    if (SpeciesRecord(std::string(next.into)).owned()) return name + "\nNext form owned";
    if (SpeciesRecord(name).level() < next.level)
        return name + "\nNeeds level " + std::to_string(next.level);
    return name + (canEvolve(name, slot) ? "\nReady!" : "\nNot in this slot");
}

}  // namespace

Routine Manager::Wizard() {
    if (IAP::Currency("diamonds") < diamondsToEnter) {
        ui->say("You need at least 20 Diamonds to evolve a Vandra Monster!");
        co_await 2s;
        ui->hush();
    } else if (p->claim()) {
        p->FP->setEnabled(false);
        ui->fadeToBlack(1s);
        co_await 1s;
        // The panel replaces the walking display after the one-second fade, so the change happens
        // behind the black image.
        OpenEvoPanel();
        ui->blk->fadeTo(0, 1s);
    }
}

void Manager::OpenEvoPanel() {
    ui->evoPanel->setActive(true);
    ui->regScreen->setActive(false);
    LJoystick->setActive(false);
    for (int slot = 1; slot <= std::ssize(p->Slot); ++slot) {
        const std::string& species = p->Slot.at(slot - 1);
        Button& button = *ui->evolveBttn.at(slot - 1);
        button.interactable = canEvolve(species, slot);
        button.object().get<Image>()->sprite = UIHolder::icon(species);
        button.object().parent()->getBelow<Text>()->text = captionFor(species, slot);
    }
}

void Manager::CheckEvolution(int slot) {
    if (slot < 1 || slot > std::ssize(p->Slot)) return;
    const std::string form = nextForm(p->Slot.at(slot - 1));
    // closing is set before the routine starts, so a second press while it runs cannot start
    // another evolution and pay twice. It stays untouched if there is no form to evolve into.
    if (!form.empty() && !std::exchange(closing, true)) start(Evolve(form, slot));
}

// The name is taken by value because the routine outlives the local string in CheckEvolution.
Routine Manager::Evolve(std::string ZRV, int slot) {
    IAP::Add("Diamonds", -diamondsPerEvolution);
    ui->goldText->text = std::to_string(IAP::Currency("Gold"));
    ui->DiamondsTxt->text = std::to_string(IAP::Currency("Diamonds"));
    ui->evoPanel->setActive(false);
    LJoystick->setActive(false);
    ui->fadeToBlack(1s);
    // Copied before RecieveZirvan overwrites the slot, since the old name is still needed to read
    // the level that the new form takes over.
    const std::string earlier = p->Slot.at(slot - 1);
    co_await showEvolution(earlier, ZRV);

    const SpeciesRecord evolved(ZRV);
    evolved.setLevel(SpeciesRecord(earlier).level());
    evolved.heal();
    p->RecieveZirvan(slot, ZRV);
    p->currentZirvan = ZRV;
    ui->blk->fadeTo(0, 1s);
    co_await 1s;

    ui->say("Your Vandra Monster evolved! Come Again!");
    co_await 2s;
    ui->hush();
    ui->regScreen->setActive(true);
    finishClosing();
}

Routine Manager::showEvolution(std::string from, std::string into) {
    const Handle<Animator> stage = evolvingImage->object().getAbove<Animator>();
    // Waits out the fade that Evolve has just begun, so the stage appears on a black screen. With
    // the waits below, the scene takes 7 seconds before Evolve goes on to change the records.
    co_await 1s;
    evolvingImage->sprite = UIHolder::icon(from);
    stage->object().setActive(true);
    co_await 3.5s;
    evolvingImage->sprite = UIHolder::icon(into);
    stage->play("Evolved");
    co_await 2.5s;
    stage->object().setActive(false);
}

Routine Manager::LeaveW() {
    // Stops here if the closing cannot begin, so the fade and the change of screens are not run.
    if (!beginClosing(*ui->evoPanel)) co_return;
    ui->fadeToBlack(1s);
    co_await 1s;
    ui->regScreen->setActive(true);
    ui->evoPanel->setActive(false);
    finishClosing();
    ui->blk->fadeTo(0, 1s);
}

}  // namespace tessaroon
