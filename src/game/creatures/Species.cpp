/*
 * Turns rows of the species table into numbers for a level: stats, healing, experience to gain and
 * experience to give. Lookups by name accept the second spellings, and the arithmetic is in whole
 * numbers except for the yield.
 */
#include "creatures/Species.h"

#include <algorithm>
#include <cmath>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

// The other spelling comes first, then the name in the table. No table name here may itself be
// another spelling, as findSpecies keeps looping after a replacement.
constexpr std::pair<std::string_view, std::string_view> spellings[] = {
    {"Tihupa", "Tihupe"}, {"Stisith'd", "Stisith"}, {"Podix", "Podox"}, {"Pitherka", "Pitherk"}};

struct OtherTypes {
    std::string_view species;
    Species::Role role;
    Typing types;
};

constexpr OtherTypes otherTypes[] = {
    {"Warark", Species::Trainer, {ZirvanType::Flying}},
    {"Solam", Species::Trainer, {ZirvanType::Flying}},
    {"Vabro", Species::Wild, {ZirvanType::Rock, ZirvanType::Ground}},
};

int strengthAt(int level, int growth) {
    // Multiplying before dividing keeps growth below 100 from vanishing. Level 7 with growth 50
    // gives 350 / 100 = 3, plus 5, so 8.
    return level * growth / 100 + 5;
}

int healthAt(int level, int growth) {
    return level + level * growth / 100 + 10;
}

/// All the experience gathered on reaching a level. The curve changes its shape at level 37.
int earlyTotal(int level) {
    return 6 * level * level * level / 5 - 15 * level * level + 100 * level - 140;
}

int lateTotal(int level) {
    return level * level * level;
}

}  // namespace

Typing Species::typesAs(Role role) const {
    for (const OtherTypes& other : otherTypes) {
        // The role is compared whole, so pass a single role; a combination matches no row.
        if (other.species == name && other.role == role) return other.types;
    }
    return types;
}

CreatureStats Species::statsAt(int level) const {
    return {static_cast<float>(strengthAt(level, growth.attack)),
            static_cast<float>(strengthAt(level, growth.defence)),
            static_cast<float>(healthAt(level, growth.health))};
}

int Species::healedHealthAt(int level) const {
    return healthAt(level, growth.healing);
}

const Species* findSpecies(std::string_view name) {
    for (const auto& [other, usual] : spellings) {
        if (name == other) name = usual;
    }
    const auto table = allSpecies();
    const auto row = ranges::find(table, name, &Species::name);
    return row == table.end() ? nullptr : &*row;
}

bool speciesCan(std::string_view name, Species::Role role) {
    const Species* species = findSpecies(name);
    return species && species->can(role);
}

std::span<const std::pair<std::string_view, std::string_view>> otherSpellings() {
    return spellings;
}

int experienceToLeave(int level) {
    if (level < 1 || level > 100) return 0;
    // The early curve is negative at level 1 (-54), so the step is given outright as 9, which is
    // also its total at level 2.
    if (level == 1) return 9;
    // Both ends must come from one curve. Level 36 needs 43808 - 40007 = 3801; taking
    // lateTotal(37), 50653, would make it 10646.
    if (level <= 36) return earlyTotal(level + 1) - earlyTotal(level);
    if (level <= 99) return lateTotal(level + 1) - lateTotal(level);
    return 50000;
}

float experienceYield(std::string_view species, int level, bool wildBattle) {
    const Species* row = findSpecies(species);
    if (!row) return 0;
    const float bonus = wildBattle ? 1.0F : 1.5F;
    // The fraction is dropped only at the end. Level 10 with base 64 gives 640 / 7, so 91, in the
    // wild, and 960 / 7, so 137, otherwise.
    return std::floor(bonus * static_cast<float>(level) * static_cast<float>(row->baseExperience) /
                      7);
}

}  // namespace tessaroon
