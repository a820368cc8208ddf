/*
 * Fills the cards from the saved party on each enabling, and leaves them as they are until the
 * next one.
 */
#include "menus/PartyOverview.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/Icons.h"
#include "core/Labels.h"
#include "creatures/Party.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "scene/Object.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {
namespace {

void showMember(const Object& card, const Species& species) {
    const std::string name(species.name);
    const SpeciesRecord record(name);
    const auto most = static_cast<float>(record.maxHealth());
    // Health is held between 0 and the maximum, then rounded up for display: 0.3 left reads 1 and
    // not 0, while a value below zero reads 0.
    const float health = std::clamp(record.fightingHealth(), 0.0F, most);

    partOf<Image>(card, "Icon").sprite = speciesIcon(name);
    showMemberCard(card, name);
    partOf<Text>(card, "Level").text = fmt::format("Lvl : {}", record.level());
    partOf<Text>(card, "Health").text = fmt::format("{}/{}", std::ceil(health), most);
}

}  // namespace

void PartyOverview::onEnable() {
    const Party party = savedParty();
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        const Object& card = *object().child(slot);
        // A slot that fails the Owned test shows "Empty", and no species is looked up for it.
        const bool filled = speciesCan(party.at(slot), Species::Owned);
        card.child("Empty")->setActive(!filled);
        card.child("Member")->setActive(filled);
        if (filled) showMember(*card.child("Member"), *findSpecies(party.at(slot)));
    }
}

}  // namespace tessaroon
