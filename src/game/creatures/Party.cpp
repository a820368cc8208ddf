#include "creatures/Party.h"

#include <algorithm>

#include "creatures/SpeciesRecord.h"

namespace tessaroon {

std::span<const std::string> partyMembers(const Party& party) {
    return {party.begin(), std::find(party.begin() + 1, party.end(), "")};
}

bool partyWipedOut(const Party& party) {
    return std::ranges::all_of(partyMembers(party), [](const std::string& species) {
        return SpeciesRecord(species).fainted();
    });
}

std::optional<int> firstFreeSlot(const Party& party) {
    const size_t members = partyMembers(party).size();
    if (members == partySize) return std::nullopt;
    return static_cast<int>(members) + 1;
}

}  // namespace tessaroon
