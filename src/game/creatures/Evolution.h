#pragma once

#include <string>
#include <string_view>

namespace tessaroon {

/// What the evolution station makes of a creature in party slot 1 to 6; empty if it has no later
/// form, its level is too low, or the station does not serve its family in that slot.
std::string_view evolvedForm(std::string_view species, int level, int slot);

/// What one of the player's creatures evolves into; empty for the last of a family, and for a form
/// that is owned already, whose record would be overwritten.
std::string nextForm(const std::string& species);
/// Whether the station would evolve the player's creature of that species, standing in that slot.
bool canEvolve(const std::string& species, int slot);

}  // namespace tessaroon
