/*
 * Works on parties as values and moves them to and from the secure prefs, one key per slot.
 * Members are counted up to the first gap, so anything behind a gap is ignored.
 */
#include "creatures/Party.h"

#include <algorithm>

#include "base/Ranges.h"
#include "core/Prefs.h"
#include "creatures/SpeciesRecord.h"

namespace tessaroon {

std::span<const std::string> partyMembers(const Party& party) {
    // The search starts at slot 2, so slot 1 counts even when empty and the span is never empty.
    // It points into the caller's party, which must outlive it.
    return {party.begin(), std::find(party.begin() + 1, party.end(), "")};
}

bool partyWipedOut(const Party& party) {
    return ranges::all_of(partyMembers(party), [](const std::string& species) {
        return SpeciesRecord(species).fainted();
    });
}

std::optional<int> firstFreeSlot(const Party& party) {
    const size_t members = partyMembers(party).size();
    if (members == partySize) return std::nullopt;
    return static_cast<int>(members) + 1;
}

Party ledBy(Party party, const std::string& species) {
    party.front() = species;
    // The former leader is overwritten, not moved: {A, B, C, D} led by C becomes {C, B, D}. The
    // fill clears the leftovers that remove leaves at the end.
    std::fill(std::remove(party.begin() + 1, party.end(), species), party.end(), "");
    return party;
}

std::string slotKey(int slot) {
    return "Slot" + std::to_string(slot);
}

Party savedParty() {
    Party party;
    int slot = 0;
    for (std::string& species : party) species = SecurePrefs::getString(slotKey(++slot));
    return party;
}

void saveParty(const Party& party) {
    int slot = 0;
    for (const std::string& species : party) {
        const std::string key = slotKey(++slot);
        if (SecurePrefs::getString(key) != species) SecurePrefs::setString(key, species);
    }
}

}  // namespace tessaroon
