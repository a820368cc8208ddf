#pragma once

#include <optional>
#include <vector>

#include "Driver.h"

namespace tessaroon {

/// A place to look from; none is the game's own view.
using Outlook = std::optional<Viewpoint>;

/// Looks every way from where each person, creature or prop stands. Of the views with the most
/// triangles and the game's own, gives the slowest.
Outlook heaviestView(Driver& game);

/// A view for each frame of a ride from one person, creature or prop to the nearest next, a little
/// faster than the bicycle and looking from side to side.
std::vector<Outlook> tourOf(Driver& game, int frames);

}  // namespace tessaroon
