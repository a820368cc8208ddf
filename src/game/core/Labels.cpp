/*
 * Writes wallet figures, captions and party cards into UI parts the caller hands over. Nothing is
 * remembered, so a label shows the value at the time of the call and must be written again after a
 * change.
 */
#include "core/Labels.h"

#include <algorithm>
#include <utility>

#include "core/IAP.h"
#include "core/Icons.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tessaroon {

void showCaption(Text& line, std::string words) {
    line.text = std::move(words);
    line.object().setActive(true);
}

void showStock(Text& label, std::string_view item) {
    label.text = std::to_string(IAP::GetDataInt(item));
}

void showBalance(Text& label, std::string_view fund) {
    label.text = std::to_string(IAP::Currency(fund));
}

void showMemberCard(const Object& card, const std::string& species) {
    const Species* kind = findSpecies(species);
    if (const Handle<Object> name = card.descendant("Name")) name->get<Text>()->text = species;
    if (const Handle<Object> element = card.descendant("Element")) {
        // An unknown species has no element, so the icon is hidden rather than given the neutral
        // picture.
        element->setActive(kind != nullptr);
        if (kind) element->get<Image>()->sprite = elementIcon(kind->types.first);
    }
    if (const Handle<Object> fill = card.descendant("Fill")) {
        const SpeciesRecord record(species);
        // The floor of 1 keeps the division below from dividing by zero. A creature with 30 of 120
        // health gets a fill of 0.25, and an unknown species gets 0.
        const auto most = static_cast<float>(std::max(record.maxHealth(), 1));
        fill->get<Image>()->fill =
            kind ? std::clamp(record.fightingHealth() / most, 0.0F, 1.0F) : 0;
    }
}

}  // namespace tessaroon
