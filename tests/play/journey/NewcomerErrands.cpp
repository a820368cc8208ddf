// What the newcomer does at counters and screens.

#include <fmt/core.h>

#include <algorithm>

#include "base/Ranges.h"
#include "battle/BagItems.h"
#include "core/Catalogue.h"
#include "core/Player_Story.h"
#include "creatures/Evolution.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "play/journey/Newcomer.h"

namespace tessaroon {

namespace {

int levelOf(const std::string& species) {
    return SpeciesRecord(species).level();
}

}  // namespace

// The slash ties the match to the end of the area's name: "Brumholt/" does not occur in a path
// through "BrumholtGorge/".
void Newcomer::enter(const std::string& area, const std::string& roomSpot) {
    pass(nearest("MovePlayer", [&](const FoundObject& door) {
        return door.path.find(area + '/') != std::string::npos &&
               door.fields["Destination"].textOr("").ends_with(roomSpot);
    }));
}

std::string Newcomer::counterFor(const std::string& message) {
    return nearest("TriggerMessage", [&](const FoundObject& counter) {
        return counter.fields["Message"].textOr("") == message;
    });
}

void Newcomer::heal(const std::string& area) {
    // Off until he is healed and outside again. A fainted starter would otherwise throw Retreat on
    // the very way to the counter.
    canRetreat = false;
    enter(area, "CenterSpot");
    game->walk(pathOf("HealingCounter"));
    awaitText("all set");
    for (const std::string& species : partyMembers(player().Slot)) {
        EXPECT_EQ(SpeciesRecord(species).health(), SpeciesRecord(species).maxHealth()) << species;
    }
    leaveRoom({});
    canRetreat = true;
}

void Newcomer::shop(const std::string& area) {
    enter(area, "MartSpot");
    game->walk(counterFor("Prompt"));
    await("the mart", [&] { return button("Manager.PromptOff()").has_value(); });
    // The order is his priority, since each call may spend what gold is left: a few potions, then
    // capsora, then more potions.
    stockUp("Updater.Buy(Super Potion)", "superpotion", 3);
    stockUp("Updater.Buy(Capsora)", "capsora", 8);
    buyPotions("Updater");
    knowsPotions = true;
    press("Manager.PromptOff()");
    settle();
    leaveRoom({});
}

void Newcomer::orderPotions() {
    // Stays idle until shop() has run once, and does not open the store unless he can pay for at
    // least one potion.
    if (!knowsPotions || number("wallet", "gold") < *priceOf("superpotion")) return;
    press("Store");
    game->wait(0.5);
    buyPotions("BattleUpdater");
    press("Close");
    game->wait(0.5);
}

void Newcomer::buyPotions(const std::string& shop) {
    stockUp(shop + ".Buy(Super Potion)", "superpotion", 10);
    const bool needsLargeOnes = SpeciesRecord(player().Slot.front()).maxHealth() > 50;
    if (needsLargeOnes) stockUp(shop + ".Buy(ePotion)", "extremepotion", 10);
}

// The count is what he wants to hold, not what he buys: with 2 in the bag and a count of 3 he
// presses once. The price is compared before each press, so running out of gold ends the loop
// quietly.
void Newcomer::stockUp(const std::string& call, const std::string& item, int count) {
    const auto price = static_cast<float>(priceOf(item).value());
    for (auto held = static_cast<int>(number("wallet", item));
         held < count && number("wallet", "gold") >= price; ++held) {
        press(call);
        // A failed assertion leaves only this function, and the caller carries on with its next
        // purchase.
        ASSERT_EQ(number("wallet", item), held + 1) << item;
    }
}

void Newcomer::useStorage(const std::string& area) {
    enter(area, "CenterSpot");
    game->walk(counterFor("LogOn"));
    // A reference, so that each round judges the party as the swaps before it have left it.
    const Party& party = player().Slot;
    std::vector<std::string> owned = collection();
    // Strongest first, so the best in storage replaces the weakest. If levels 9 and 12 stand
    // behind the starter and 15 and 11 are stored, 15 takes the place of 9, and 11 then fails
    // against 12.
    ranges::stable_sort(owned, std::greater(), levelOf);
    for (const std::string& species : owned) {
        // The search begins at the second slot, which keeps the starter out of any swap.
        const auto* weakest = ranges::min_element(party.begin() + 1, party.end(), {}, levelOf);
        if (ranges::count(party, species) == 0 && levelOf(species) > levelOf(*weakest))
            takeFromStorage(species, static_cast<int>(weakest - party.begin()) + 1);
    }
    press("Manager.LogOff()");
    settle();
    leaveRoom({});
}

void Newcomer::takeFromStorage(const std::string& species, int slot) {
    const std::string card = "ComputerHolder.Current(" + species + ")";
    // Pages twice one way and twice back, but stops paging as soon as the card is in view.
    for (const std::string way : {"L", "L", "R", "R"}) {
        if (!button(card)) press("ComputerHolder.SwitchScreen(" + way + ")");
    }
    press(card);
    game->wait(0.5);
    press(fmt::format("ComputerHolder.ChangeZirvan({})", slot));
    EXPECT_EQ(savedParty().at(slot - 1), species);
    ++counted.creaturesStored;
}

void Newcomer::evolve(const std::string& /*none*/) {
    // A copy, because the name in the front slot changes when it evolves, and that change is what
    // ends the walk below.
    const std::string starter = player().Slot.front();
    // Leaves before any diamonds are earned if the starter has no form to reach at its level.
    if (evolvedForm(starter, levelOf(starter), 1).empty()) return;
    fetchDiamonds();
    walkUntil(counterFor("Wizard"), [&] { return player().Slot.front() != starter; });
}

std::vector<std::string> Newcomer::collection() {
    std::vector<std::string> owned;
    for (const Species& species : allSpecies()) {
        const std::string name(species.name);
        // A species whose next form is owned is left out, so one creature does not count twice
        // after evolving.
        const bool outgrown = SpeciesRecord(std::string(species.evolution.into)).owned();
        if (SpeciesRecord(name).owned() && !outgrown) owned.push_back(name);
    }
    return owned;
}

int Newcomer::potionsHeld() {
    float held = 0;
    for (const PotionKind& kind : potionKinds) held += number("wallet", std::string(kind.counter));
    return static_cast<int>(held);
}

}  // namespace tessaroon
