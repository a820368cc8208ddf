#pragma once

#include <string>

#include "battle/Turn.h"
#include "creatures/Side.h"
#include "creatures/Species.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Audio_Story;
class BattlePanel_Story;
class BattleTutor;
class CurrentHealth;
class Manager;
class MoveList_Story;
class Player_Story;
class Zirvan;
class ZirvanHolder;
struct MoveRow;

/// The turn engine: carries out moves, keeps the books on health, and decides how a battle goes on
/// or ends. It shares its object with the MoveList_Story.
class Executer : public Component {
public:
    using ZirvanType = tessaroon::ZirvanType;

    /// How a battle ends; TWon is the win over a trainer.
    enum class Outcome { Won, TWon, Lost };

    Turn turn;
    Handle<Animator> currentAnimation, currentEnemyAnimation;
    bool canAttack = true;    ///< The player's moves take effect.
    bool e_canAttack = true;  ///< The enemy's do.
    bool died = false;        ///< The player's creature has fainted and none has replaced it.
    bool enemy_died = false;
    Handle<CurrentHealth> cH, enemyCH;
    // The fighters' elements; the second is None for a creature that has only one.
    ZirvanType MyType = ZirvanType::None;
    ZirvanType MyType2 = ZirvanType::None;
    ZirvanType EnemyType = ZirvanType::None;
    ZirvanType EnemyType2 = ZirvanType::None;
    ZirvanType MyHitType = ZirvanType::None;
    ZirvanType EnemyHitType = ZirvanType::None;
    int Base = 0;  ///< The power of the player's last move.
    int EnemyBase = 0;

    static void describe(Schema<Executer>& schema);

    /// Opens a battle; false while another runs.
    bool beginBattle();
    /// Makes a model that is shown the player's fighter, and puts it on the gauges.
    void sendOut(Object& model, Typing types);
    /// Shows a wild or a trainer's creature and makes it the enemy, at the move list's level.
    /// False if the species cannot appear in that role.
    bool bringOutEnemy(ZirvanHolder& rack, const std::string& species, Species::Role role);
    /// Gives the turn to the player and shows the command panel, unless he must switch or the
    /// battle is ending.
    void offerCommands();
    Object& commandPanel();
    bool tut() const { return static_cast<bool>(tutor); }

    /// One side's move: its row, sound and animation, then its damage.
    void ExecuteMove(Side side, const std::string& move);
    /// Lets a side faint if its gauge is empty, and otherwise lets it act.
    void CheckHealth(Side side);
    /// After the player's creature has fainted: the forced switch, or the loss.
    void Check();

    /// Sets the enemy's first element by name.
    void ChangeEnemyType(const std::string& type);

private:
    /// One side's share of the fields above, so that a rule is written once for both.
    struct Fighter {
        CurrentHealth& health;
        Animator* animation;
        Typing types;
        int level;
        float attack;
        float defence;
        int& power;
        ZirvanType& hitType;
        bool canAttack;
    };

    void onWake() override;
    void onStart() override;

    Fighter fighter(Side side);
    Zirvan& myCreature();

    /// Every move that is seen and heard passes through here.
    void present(const MoveRow& move, Side attacking);
    /// The fog of "Water Pulse".
    Routine WPuls();
    void DealDamage(Side attacking);
    void HealthDealer(Side target, float dmg);

    void Die(Side side);
    /// After a trainer's creature has fainted: his next one, or the win.
    Routine EnemyCheck();
    Routine WaitPanel(Seconds seconds, Outcome d);
    Routine won();
    void trainerBeaten();
    Routine lost();
    void payExperience();
    /// Shows the tutorial rival's closing line for as long as it takes to read.
    Routine rivalSays(std::string line, std::string state);

    Handle<MoveList_Story> mL;
    Handle<BattleTutor> tutor;
    // Empty in tutorial mode.
    Handle<Player_Story> p;
    Handle<BattlePanel_Story> bp;
    Handle<Audio_Story> aS;
    Handle<Manager> M;
};

}  // namespace tessaroon
