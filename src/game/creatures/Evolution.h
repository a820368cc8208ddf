#pragma once

#include <string_view>

namespace tessaroon {

/// What the evolution station makes of a creature in party slot 1 to 6; empty if it has no later
/// form, its level is too low, or the station does not serve its family in that slot.
std::string_view evolvedForm(std::string_view species, int level, int slot);

}  // namespace tessaroon
