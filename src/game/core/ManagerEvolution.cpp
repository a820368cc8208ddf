/*
 * Runs the evolution station from entry to exit. Wizard claims the player and opens the panel,
 * where each party slot gets a button and a caption saying what holds its creature back. From
 * there either LeaveW closes the station, or CheckEvolution starts Evolve, which plays the scene
 * on the separate set, then charges the diamonds and swaps the creature. Both ways end in
 * finishClosing, which clears the closing flag and gives the player back.
 */
#include <fmt/core.h>

#include "animation/Animator.h"
#include "battle/StageFit.h"
#include "core/Fades.h"
#include "core/IAP.h"
#include "core/Icons.h"
#include "core/Labels.h"
#include "core/Manager.h"
#include "core/Player_Story.h"
#include "core/UIHolder.h"
#include "creatures/Evolution.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "render/Model.h"
#include "scene/Object.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {
namespace {

// A threshold at the door only: Wizard deducts nothing, and the price is charged in Evolve.
constexpr int diamondsToEnter = 20;
constexpr int diamondsPerEvolution = 10;

/// A slot's species, and what keeps it from evolving.
std::string captionFor(const std::string& name, int slot) {
    // The first obstacle found is the one shown, so the order matters. A creature of level 15
    // whose next form needs 16 reads "Needs level 16", unless that form is owned already. By the
    // time canEvolve is asked, the other reasons are ruled out, and a refusal is put down to the
    // slot.
    const Species* species = findSpecies(name);
    if (!species) return name;
    const Species::Evolution& next = species->evolution;
    if (next.into.empty()) return name + "\nFully grown";
    if (SpeciesRecord(std::string(next.into)).owned()) return name + "\nNext form owned";
    if (SpeciesRecord(name).level() < next.level)
        return name + "\nNeeds level " + std::to_string(next.level);
    return name + (canEvolve(name, slot) ? "\nReady!" : "\nNot in this slot");
}

}  // namespace

Routine Manager::Wizard() {
    if (IAP::Currency("diamonds") < diamondsToEnter) {
        ui->say(fmt::format("You need at least {} Diamonds to evolve a Vandra Monster!",
                            diamondsToEnter));
        co_await 2s;
        ui->hush();
    } else if (p->claim()) {
        // Reached only when the claim succeeded. The player stays claimed until finishClosing
        // releases him.
        p->FP->setEnabled(false);
        co_await fadeOutToBlack(ui->blk, 1s);
        OpenEvoPanel();
        ui->blk->fadeTo(0, 1s);
    }
}

void Manager::OpenEvoPanel() {
    ui->evoPanel->setActive(true);
    ui->regScreen->setActive(false);
    LJoystick->setActive(false);
    // Slots count from 1 while both arrays count from 0, so slot 1 is index 0.
    for (int slot = 1; slot <= std::ssize(p->Slot); ++slot) {
        const std::string& species = p->Slot.at(slot - 1);
        Button& button = *ui->evolveBttn.at(slot - 1);
        button.interactable = canEvolve(species, slot);
        button.object().get<Image>()->sprite = speciesIcon(species);
        button.object().parent()->getBelow<Text>()->text = captionFor(species, slot);
    }
}

void Manager::CheckEvolution(int slot) {
    if (!isPartySlot(slot)) return;
    // An unsuitable slot or a creature without a next form must not touch the closing flag, as
    // nothing would then clear it. Once set, the flag turns away a second press and also LeaveW,
    // until Evolve has finished.
    const std::string form = nextForm(p->Slot.at(slot - 1));
    if (!form.empty() && !std::exchange(closing, true)) start(Evolve(form, slot));
}

// ZRV is taken by value because the routine outlives the local string in CheckEvolution that it
// was started with.
Routine Manager::Evolve(std::string ZRV, int slot) {
    ui->evoPanel->setActive(false);
    LJoystick->setActive(false);
    // The fade is not awaited: the first second of showEvolution covers it.
    startFadeToBlack(*ui->blk, 1s);
    // A copy, because the old name is still needed after the waits, to carry over the level and to
    // give up the old creature.
    const std::string earlier = p->Slot.at(slot - 1);
    co_await showEvolution(earlier, ZRV);

    // The price and the new form are written in one frame, and so saved together.
    IAP::Add("Diamonds", -diamondsPerEvolution);
    showBalance(*ui->goldText, "Gold");
    showBalance(*ui->DiamondsTxt, "Diamonds");
    const SpeciesRecord evolved(ZRV);
    // The level is read from the old record before giveUp is called on it.
    evolved.setLevel(SpeciesRecord(earlier).level());
    evolved.heal();
    SpeciesRecord(earlier).giveUp();
    p->RecieveZirvan(slot, ZRV);
    p->currentZirvan = ZRV;
    ui->blk->fadeTo(0, 1s);
    co_await 1s;

    ui->say("Your Vandra Monster evolved! Come Again!");
    co_await 2s;
    ui->hush();
    ui->regScreen->setActive(true);
    // The set is put away only after the closing line, since its picture is what the player sees
    // until then.
    evolutionStage->object().setActive(false);
    finishClosing();
}

// The set's picture lies over the black of the fader until its own view takes the screen, for
// the fade back and the closing line.
Routine Manager::showEvolution(std::string from, std::string into) {
    // The fade to black needs this second. With the 3.5 s for the old form and the 2.5 s for the
    // new one, it makes up the seven seconds.
    co_await 1s;
    evolutionStage->object().setActive(true);
    showFigure(from);
    co_await 3.5s;
    showFigure(into);
    evolutionStage->play("Evolved");
    co_await 2.5s;
    evolutionStage->play("Shown");
}

void Manager::showFigure(const std::string& species) {
    Object& figure = evolvingFigure->object();
    // The figure is hidden while its model is exchanged, and fitted to the stage once it is active
    // again.
    figure.setActive(false);
    evolvingFigure->setModel({species});
    figure.setActive(true);
    figure.getAbove<StageFit>()->fit();
}

Routine Manager::LeaveW() {
    // Ends at once if the panel is not open or an evolution has already set the closing flag.
    if (!beginClosing(*ui->evoPanel)) co_return;
    co_await fadeOutToBlack(ui->blk, 1s);
    ui->regScreen->setActive(true);
    ui->evoPanel->setActive(false);
    finishClosing();
    ui->blk->fadeTo(0, 1s);
}

}  // namespace tessaroon
