#pragma once

#include <string>

#include "Driver.h"
#include "support/TempFolder.h"

namespace tessaroon {

/// The game of a player who is past all first-time panels and has one strong creature.
class BenchGame : private TempFolder, public Driver {
public:
    BenchGame();

    /// In a story scene: heals the party, starts a wild battle in the arena of that area, as the
    /// saved key "Place" names it, and waits for the first turn.
    void meet(const std::string& species, const std::string& place);
};

}  // namespace tessaroon
