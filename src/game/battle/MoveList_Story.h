#pragma once

#include <string>

#include "battle/Stat.h"
#include "creatures/MoveSets.h"
#include "creatures/Party.h"
#include "scene/Component.h"

namespace tessaroon {

class BattlePanel_Story;
class EnemyZirvan;
class Executer;
class HealthBar;
class Player_Story;
class Text;

/// The moves of both sides, the current enemy and the gauges, and the two halves of a turn.
class MoveList_Story : public Component {
public:
    MoveSlots Move;
    MoveSlots EnemyMove;
    Party TrainerSlot;
    std::string CurrentEnemyZirvan;
    Handle<Object> CurrentEnemyZirvanGO;
    Handle<EnemyZirvan> CurrentEnemyZirvanClass;
    Stat Stat_;
    int EnemyLevel = 0;
    Handle<Text> bttleTxt;  ///< The message line.
    Handle<HealthBar> MyBar;
    Handle<HealthBar> EnemyBar;
    bool enemyAttack = false;  ///< The enemy's turn is running.

    static void describe(Schema<MoveList_Story>& schema);

    /// Fills the player's slots for the creature that is fighting.
    void MoveChecker();
    /// The player's half of a turn, with the move in slot 1 to 4. Ignored out of turn.
    void UseMove(int slot);

    /// Makes the model `i` of species `n` the enemy, at `EnemyLevel` and in full health.
    void ChangeCurrentE_Zirvan(const std::string& n, Object& i);
    /// Fills the enemy's slots, if its species has moves to fill them with.
    void EnemyMoveChecker();
    /// The enemy's half of a turn: that many seconds, its move, and as many again.
    Routine EnemyAttack(int seconds);

    /// The experience for beating the current enemy.
    float SummedExperience(bool wildBattle) const;

    /// Shows the message line with that text.
    void announce(const std::string& message);
    void clearMessage();

private:
    void onWake() override;
    void onStart() override;

    void EnemyUseMove();
    /// Leaves the slots as they are for a species that has neither fixed nor known moves.
    void fill(MoveSlots& slots, Side side, const std::string& species);
    void hideGuide();

    Handle<Executer> E;
    // Empty in tutorial mode.
    Handle<Player_Story> p;
    Handle<BattlePanel_Story> bp;
};

}  // namespace tessaroon
