#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/Side.h"

namespace tessaroon {

/// The names of a creature's four moves; an empty name is an empty slot.
using MoveSlots = std::array<std::string, 4>;

/// The slot number of a move learned while all four slots are full.
constexpr int extraSlot = 5;

/// The moves that a species starts with and learns.
struct MoveSetRow {
    struct Lesson {
        int level;
        int slot;  ///< From 1.
        std::string_view move;
    };

    std::string_view species;
    MoveSlots defaults;
    std::vector<Lesson> lessons{};
};

/// How an enemy picks its moves by level, the first time that it comes out in a scene.
struct EnemyMode {
    /// Waking comes before the battle fills the enemy's slots, starting after.
    enum class Moment { AtWake, AfterLoading, AtStart };
    enum class Outcome {
        BandStands,        ///< The band's moves go into the enemy's slots.
        ThenTable,         ///< The same, but the species' usual enemy moves go over them.
        IntoSpeciesSlots,  ///< They go into the slots that the whole species shares.
    };
    struct Band {
        int from;
        int to;
        MoveSlots moves;
    };

    std::string_view species;
    Moment moment;
    Outcome outcome;
    std::vector<Band> bands;

    /// Null for a level that lies in no band.
    const MoveSlots* movesAt(int level) const;
};

const MoveSetRow* findMoveSet(std::string_view species);
const EnemyMode* findEnemyMode(std::string_view species);

/// The moves of a species that always fights with the same ones on that side, or null.
const MoveSlots* fixedMoves(Side side, std::string_view species);

/// What a creature falls back on; the first slot is never empty.
MoveSlots defaultMoves(std::string_view species);

}  // namespace tessaroon
