/*
 * Decides whether and into what a creature can evolve, from the species table, its recorded level
 * and its party slot. evolvedForm applies the level and slot rules, nextForm rules out forms
 * already owned, and canEvolve needs both to agree.
 */
#include "creatures/Evolution.h"

#include <algorithm>
#include <array>

#include "base/Ranges.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"

namespace tessaroon {
namespace {

/// The party slots, as digits, in which the station serves a species.
struct ServedSlots {
    std::string_view species;
    std::string_view digits;
};

constexpr auto starters = std::to_array<ServedSlots>({
    {"Jawubek", "14"},
    {"Grivoves", "14"},
    {"Kibrevith", "1"},
    {"Vapain", "1"},
    {"Krufak", "1"},
    {"Laidimoth", "1"},
});

bool served(std::string_view species, int slot) {
    const auto* starter = ranges::find(starters, species, &ServedSlots::species);
    // A species without a row is served in slots 2 to 6. Jawubek is served in 1 and 4, so slot 2
    // refuses it. The match is by exact name, so a later form needs its own row to keep the same
    // slots.
    const std::string_view digits = starter == starters.end() ? "23456" : starter->digits;
    return ranges::any_of(digits, [slot](char digit) { return digit - '0' == slot; });
}

}  // namespace

std::string_view evolvedForm(std::string_view species, int level, int slot) {
    const Species* row = findSpecies(species);
    // Reaching the level exactly is enough.
    if (!row || level < row->evolution.level || !served(species, slot)) return {};
    return row->evolution.into;
}

std::string nextForm(const std::string& species) {
    const Species* row = findSpecies(species);
    const std::string form(row ? row->evolution.into : "");
    return SpeciesRecord(form).owned() ? "" : form;
}

bool canEvolve(const std::string& species, int slot) {
    return !nextForm(species).empty() &&
           !evolvedForm(species, SpeciesRecord(species).level(), slot).empty();
}

}  // namespace tessaroon
