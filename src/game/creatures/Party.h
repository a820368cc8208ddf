#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tessaroon {

constexpr size_t partySize = 6;

/// Species by slot; an empty name is an empty slot.
using Party = std::array<std::string, partySize>;

/// Slots are numbered from 1.
constexpr bool isPartySlot(int slot) {
    return slot >= 1 && slot <= static_cast<int>(partySize);
}

/// Slot 1 and those after it, up to the first empty one.
std::span<const std::string> partyMembers(const Party& party);

/// Whether every member is saved as fainted.
bool partyWipedOut(const Party& party);

/// The number of the first empty slot from 2 to 6.
std::optional<int> firstFreeSlot(const Party& party);

/// The party with that species in slot 1. If it stood in another slot, those behind it move up.
Party ledBy(Party party, const std::string& species);

/// The secure key of slot 1 to 6.
std::string slotKey(int slot);
Party savedParty();
/// Writes the slots that differ from the saved ones.
void saveParty(const Party& party);

}  // namespace tessaroon
