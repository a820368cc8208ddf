#pragma once

#include <string>
#include <vector>

#include "battle/Executer.h"
#include "battle/MoveList_Story.h"
#include "core/Player_Story.h"
#include "support/Battler.h"
#include "support/PlayTest.h"

namespace tessaroon {

using Team = std::vector<Creature>;

/// A play test that sets up story battles directly, and fights them by taps.
class BattleTest : public PlayTest {
protected:
    Battler battler();
    Stat& gauges();
    float health(const std::string& species);
    void ownHealthy(const Creature& creature, int slot = 0);
    void enterWith(const Team& party);
    /// Runs the encounter timer out and waits for the first turn.
    void meet(const Creature& wild);
    Trainer& trainer(bool leader);
    static void field(Trainer& opponent, const Team& team);
    /// A trainer battle without the walk up to it.
    void face(const Team& team);
    void stepInto(const Component& zone);
    void awaitFirstTurn();
    /// How often the enemy moves until the turn comes back or the battle ends.
    int enemyMoves();
    std::vector<std::string> fighters();
    void leaveByRunning();
    /// Every enemy falls to the next hit that has an effect.
    void finishOff();
};

}  // namespace tessaroon
