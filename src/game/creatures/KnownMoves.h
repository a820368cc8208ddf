#pragma once

#include <map>
#include <string>

#include "creatures/MoveSets.h"

namespace tessaroon {

/// The moves that a species knows at present, shared by all its models for the whole run.
class KnownMoves {
public:
    struct Slots {
        MoveSlots Move;
        std::string ExtraMove;  ///< Learned while the four slots were full; not saved.
    };

    /// Empty until a model of the species has loaded them.
    Slots& of(const std::string& species) { return bySpecies[species]; }

private:
    std::map<std::string, Slots> bySpecies;
};

}  // namespace tessaroon
