#pragma once

#include <span>
#include <string_view>

#include "creatures/ZirvanType.h"

namespace tessaroon {

/// A creature's fighting values at one level.
struct CreatureStats {
    float attack = 0;
    float defence = 0;
    float maxHealth = 0;

    bool operator==(const CreatureStats&) const = default;
};

/// One row of the species table.
struct Species {
    /// Where a species can appear. Any role means that it has a model.
    enum Role : unsigned { Owned = 1, Wild = 2, Trainer = 4, Scenery = 8 };

    /// Points gained over a hundred levels.
    struct Growth {
        int attack;
        int defence;
        int health;
        int healing = health;  ///< What healing and the party's bars take for `health`.
    };

    struct Evolution {
        std::string_view into{};  ///< Empty for the last of a family.
        int level = 0;
    };

    std::string_view name;
    Growth growth;
    int baseExperience;
    int catchRate;  ///< From 3, all but impossible, to 255.
    unsigned roles = 0;
    Typing types{};
    Evolution evolution{};

    bool can(Role role) const { return (roles & role) != 0; }
    /// A few species fight with other elements in the wild or for a trainer.
    Typing typesAs(Role role) const;
    CreatureStats statsAt(int level) const;
    /// The health that potions and healing restore at that level.
    int healedHealthAt(int level) const;
};

std::span<const Species> allSpecies();

/// The species of exactly that name, or null. Four species answer to a second spelling.
const Species* findSpecies(std::string_view name);

/// Whether the name is that of a species which can appear in that role.
bool speciesCan(std::string_view name, Species::Role role);

/// The second spellings, each with the name in the table.
std::span<const std::pair<std::string_view, std::string_view>> otherSpellings();

/// The experience that takes a creature from that level to the next; 0 outside levels 1 to 100.
int experienceToLeave(int level);

/// The experience for beating a creature; 0 for an unknown species.
float experienceYield(std::string_view species, int level, bool wildBattle);

}  // namespace tessaroon
