#pragma once

#include <string>

#include "creatures/MoveSets.h"
#include "creatures/Species.h"

namespace tessaroon {

/// A creature as a player sizes it up, with every hit taken at its average luck.
struct Contender {
    Side side;
    std::string species;
    int level;
    CreatureStats stats;
    float health;
    Typing types;
    MoveSlots moves;

    /// One of the player's, as it would come out now.
    static Contender owned(const std::string& species);
    /// The two sides of the running battle.
    static Contender fighter();
    static Contender enemy();

    float damage(const std::string& move, const Contender& target) const;
    /// The slot, 1 to 4, of the move that hurts the target most.
    int bestMove(const Contender& target) const;
    float hardestHit(const Contender& target) const;
    float averageHit(const Contender& target) const;
    /// 1 or more if, striking first, it would win with the health that both have left.
    float edgeOver(const Contender& foe) const;
};

}  // namespace tessaroon
