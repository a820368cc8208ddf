/*
 * Holds the move tables and the searches over them: what a species starts with and learns, how an
 * enemy picks by level, and which moves are fixed for each side. The finders share one linear
 * search by exact species name and return null when no row fits. Their results point into constant
 * tables that live until the program ends, so callers may keep them but not change them. The
 * tables are built during static initialisation, so lookups belong after it.
 */
#include "creatures/MoveSets.h"

#include <algorithm>
#include <limits>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

using enum EnemyMode::Moment;
using enum EnemyMode::Outcome;

// Serves as the upper end of a band without a top: Githiderk's band from 0 matches every level
// that is not negative.
constexpr int anyLevel = std::numeric_limits<int>::max();

/// Species, default moves, lessons as {level, slot, move}.
const std::vector<MoveSetRow> moveSets = {
    {"Kibrevith", {"Tackle"}, {{9, 2, "Vine Whip"}}},
    {"Vapain", {"Tackle", "Vine Whip"}, {{20, 3, "Razor Leaf"}}},
    {"Kalvoreth", {"Tackle", "Vine Whip", "Razor Leaf"}, {{50, 4, "Solar Beam"}}},
    {"Jawubek", {"Scratch"}, {{7, 2, "Ember"}, {13, 3, "Metal Claw"}}},
    {"Grivoves", {"Scratch", "Ember", "Metal Claw"}, {{34, 4, "Flamethrower"}}},
    {"Dezihork",
     {"Scratch", "Ember", "Metal Claw", "Flamethrower"},
     {{36, extraSlot, "Wing Attack"}, {44, extraSlot, "Slash"}}},
    {"Krufak", {"Tackle"}, {{7, 2, "Bubble"}, {13, 3, "Water Gun"}}},
    {"Laidimoth", {"Tackle", "Bubble", "Water Gun"}, {{25, 4, "Rapid Spin"}}},
    {"Githiderk",
     {"Tackle", "Bubble", "Water Gun", "Rapid Spin"},
     {{45, extraSlot, "Skull Bash"}, {53, extraSlot, "Hydro Pump"}}},
    {"Vigek", {"Tackle"}},
    {"Ruza", {"Tackle"}},
    {"Merrivol", {"Tackle"}, {{12, 2, "Attack"}, {15, 3, "Poison Sting"}}},
    {"Zeve", {"Tackle"}, {{9, 2, "Gust"}, {13, 3, "Attack"}}},
    {"Vitaistirk", {"Tackle", "Gust", "Attack"}, {{27, 4, "Wing Attack"}}},
    {"Bedrond", {"Tackle", "Gust", "Attack", "Wing Attack"}},
    {"Jafark", {"Tackle"}, {{7, 2, "Attack"}}},
    {"Treki", {"Tackle", "Attack"}, {{40, 3, "Super Fang"}}},
    {"Warark", {"Tackle"}, {{15, 2, "Attack"}, {25, 3, "Aerial Ace"}}},
    {"Solam", {"Tackle", "Attack"}, {{25, 3, "Aerial Ace"}}},
    {"Borain", {"Bite", "Poison Sting", "Tackle"}},
    {"Kairath", {"Bite", "Poison Sting", "Tackle"}},
    {"Viwe", {"Tackle"}, {{11, 2, "Attack"}, {20, 3, "Slam"}, {26, 4, "Thunderbolt"}}},
    {"Bakrogro", {"Pound"}, {{19, 2, "Rollout"}, {34, 3, "Body Slam"}}},
    {"Poma", {"Bite"}},
    {"Bemam", {"Bite", "Astonish"}, {{22, 3, "Wing Attack"}, {49, 4, "Poison Fang"}}},
    {"Bonork", {"Tackle"}, {{20, 2, "Acid"}}},
    {"Vulaith", {"Scratch"}},
    {"Krezend", {"Scratch"}, {{6, 2, "Low Kick"}, {11, 3, "Karate Chop"}}},
    {"Kotru", {"Teleport"}},
    {"Stavork", {"Tackle", "Rock Throw"}},
    {"Kodol", {"Tackle", "Rock Throw"}, {{29, 3, "Rollout"}, {45, 4, "Earthquake"}}},
    {"Drennik", {"Tackle", "Rock Throw"}},
    {"Paidri", {"Tackle"}, {{7, 2, "Ember"}, {13, 3, "Metal Claw"}}},
    {"Zebark", {"Tackle"}, {{7, 2, "Water Gun"}, {13, 3, "Rapid Spin"}}},
    {"Nosom", {"Tackle"}, {{7, 2, "Water Gun"}, {22, 3, "Rapid Spin"}}},
};

// The moment and the outcome have to fit each other. Grivoves' band names three moves for the
// shared slots, so it waits for loading, and slot 4 keeps what was loaded. Githiderk's band fills
// all four slots and needs no loading first. Levels between or beyond the bands, such as 5 or 18
// for Jawubek, leave the slots as they are.
const std::vector<EnemyMode> enemyModes = {
    {"Jawubek",
     AtWake,
     BandStands,
     {{2, 4, {"Scratch"}}, {6, 17, {"Scratch", "Ember", "Metal Claw"}}}},
    {"Grivoves", AfterLoading, IntoSpeciesSlots, {{16, 33, {"Scratch", "Ember", "Metal Claw"}}}},
    {"Githiderk",
     AtWake,
     IntoSpeciesSlots,
     {{0, anyLevel, {"Skull Bash", "Bubble", "Hydro Pump", "Water Gun"}}}},
    {"Merrivol",
     AtStart,
     ThenTable,
     {{2, 4, {"Tackle"}}, {6, 21, {"Tackle", "Attack", "Poison Sting"}}}},
    {"Zeve", AtWake, ThenTable, {{2, 4, {"Tackle"}}, {6, 17, {"Tackle", "Gust"}}}},
    {"Bonork", AtStart, ThenTable, {{2, 4, {"Tackle"}}, {6, 21, {"Tackle", "Acid"}}}},
    {"Drennik", AtWake, BandStands, {{2, 4, {"Tackle"}}, {6, 17, {"Tackle", "Rock Throw"}}}},
    {"Paidri", AtStart, BandStands, {{2, 4, {"Tackle"}}, {6, 20, {"Tackle", "Water Gun"}}}},
    {"Zebark", AtStart, ThenTable, {{2, 4, {"Tackle"}}, {6, 20, {"Tackle", "Water Gun"}}}},
    {"Nosom",
     AtStart,
     ThenTable,
     {{2, 4, {"Tackle"}}, {6, 21, {"Tackle", "Water Gun", "Water Pulse"}}}},
};

// Pairs a species with its moves in slot order. Slots that a row leaves out become empty strings,
// which mark them as empty.
struct FixedMoves {
    std::string_view species;
    MoveSlots moves;
};

// These rows are separate from the lessons above: being listed here does not stop findMoveSet from
// returning a row for the same species, as with Merrivol.
const std::vector<FixedMoves> fixedForPlayer = {
    {"Vigek", {"Tackle"}},
    {"Ruza", {"Tackle"}},
    {"Krohind", {"Tackle"}},
    {"Nebrir", {"Tackle"}},
    {"Merrivol", {"Tackle"}},
    {"Zaibroth", {"Scratch", "Bite"}},
    {"Noko", {"Scratch", "Low Kick", "Karate Chop"}},
    {"Drawiles", {"Take Down", "Ember", "Bite"}},
    {"Habeth", {"Attack", "Bubble", "Water Gun"}},
    {"Jigruk", {"Low Kick", "Karate Chop"}},
    {"Zehel", {"Tackle", "Water Gun"}},
    {"Krogon", {"Acid", "Sludge", "Poison Gas"}},
    {"Jatrar", {"Lick", "Night Shade"}},
    {"Koti", {"Attack", "Tackle"}},
    {"Raramo", {"Attack", "Confusion"}},
    {"Vabro", {"Headbutt", "Bone Club"}},
};

// The two sides are independent, in order as well as content. Drawiles has Ember in slot 2 for the
// player but in slot 3 here, Vapain has a row only here, and Noko only for the player. A change
// for both sides has to be made in both tables.
const std::vector<FixedMoves> fixedForEnemy = {
    {"Vapain", {"Attack", "Razor Leaf", "Vine Whip", "Tackle"}},
    {"Jawubek", {"Scratch"}},
    {"Vigek", {"Tackle"}},
    {"Ruza", {"Tackle"}},
    {"Krohind", {"Tackle"}},
    {"Nebrir", {"Tackle"}},
    {"Merrivol", {"Tackle"}},
    {"Bakrogro", {"Tackle", "Pound"}},
    {"Bonork", {"Absorb", "Acid"}},
    {"Zaibroth", {"Scratch", "Bite", "Tackle"}},
    {"Drawiles", {"Take Down", "Bite", "Ember"}},
    {"Habeth", {"Attack", "Bubble", "Water Gun"}},
    {"Jigruk", {"Low Kick", "Karate Chop"}},
    {"Zehel", {"Tackle", "Water Gun"}},
    {"Krogon", {"Poison Gas", "Acid", "Sludge"}},
    {"Jatrar", {"Lick", "Night Shade"}},
    {"Koti", {"Shock Charge", "Attack", "Tackle", "Swift"}},
    {"Raramo", {"Attack", "Confusion"}},
    {"Vabro", {"Headbutt", "Bone Club"}},
    {"Paidri", {"Water Gun", "Bubble", "Attack"}},
};

// Works for any row type with a `species` member. The first match wins, so a second row for the
// same species would never be reached.
template <class Row>
const Row* rowOf(const std::vector<Row>& rows, std::string_view species) {
    const auto row = ranges::find(rows, species, &Row::species);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const MoveSlots* EnemyMode::movesAt(int level) const {
    for (const Band& band : bands) {
        // Both ends belong to the band, and the first match wins if bands overlap. For Jawubek,
        // level 4 gives Scratch alone; level 6 fails the first band, as 6 > 4, and gets the three
        // moves of the band from 6 to 17.
        if (level >= band.from && level <= band.to) return &band.moves;
    }
    return nullptr;
}

const MoveSetRow* findMoveSet(std::string_view species) {
    return rowOf(moveSets, species);
}

const EnemyMode* findEnemyMode(std::string_view species) {
    return rowOf(enemyModes, species);
}

const MoveSlots* fixedMoves(Side side, std::string_view species) {
    // Null means only that this side has no fixed moves; the species may still have a row in the
    // other tables.
    const FixedMoves* row = rowOf(side == Side::Me ? fixedForPlayer : fixedForEnemy, species);
    return row ? &row->moves : nullptr;
}

MoveSlots defaultMoves(std::string_view species) {
    const MoveSetRow* row = findMoveSet(species);
    // The result is a copy, which the caller may change freely. An unlisted species gets Tackle in
    // slot 1 and three empty slots. Each row of moveSets must name a first move, or the first slot
    // could come back empty.
    return row ? row->defaults : MoveSlots{"Tackle"};
}

}  // namespace tessaroon
