#pragma once

#include <string>

#include "battle/Trainer.h"
#include "core/Biome.h"
#include "creatures/Party.h"
#include "scene/Component.h"

namespace tessaroon {

class BattlePanel_Story;
class CanvasHolder;
class Executer;
class FirstPersonController;
class Manager;
class MoveList_Story;
class PanelSync;
class UIHolder;
class Zirvan;
class ZirvanHolder;
struct BallKind;

/// The player in an outdoor scene: his party, his place in the world and his way into battles.
class Player_Story : public Component {
public:
    using BiomeType = tessaroon::BiomeType;

    /// Seconds in an encounter zone between two wild battles.
    static constexpr float encounterDelay = 7;

    Handle<ZirvanHolder> PH;  ///< The rack of the running battle.
    Handle<PanelSync> ps;
    Handle<Trainer> T;  ///< The trainer being fought.
    bool canEncounter = true;
    bool wildZirvanBattle = false;
    bool trainerBattle = false;
    Handle<Object> BattlePanel;
    Handle<Object> currentZirvanGO;
    Handle<Object> cam;  ///< The overworld camera.
    Handle<Zirvan> currentZirvanClass;
    Handle<BattlePanel_Story> bp;
    Handle<FirstPersonController> FP;
    float RepelTime = 0;
    float encounterTime = encounterDelay;
    Party Slot;
    std::string currentZirvan;  ///< The lead, who fights first.
    std::string currentWildZirvan;
    BiomeType currentBiome = BiomeType::Grass;
    Handle<Transform> defaultSpawn;  ///< Stands in for any stored spot that is missing.

    static void describe(Schema<Player_Story>& schema);

    /// Takes the player for one sequence (a battle, a challenge, a door, a counter); false while
    /// another has him.
    bool claim();
    void release() { taken = false; }
    bool claimed() const { return taken; }

    /// Switches the movement controller and the joystick together.
    void allowWalking(bool allowed);
    /// Stands the player at a spot, facing as it does, with a level view.
    void placeAt(const Transform& spot);
    /// Moves him without turning him, and ends a fall.
    void moveTo(Vec3 position);

    /// The object of that name, or the default spawn if there is none.
    Transform& spotNamed(const std::string& name) const;

    void SavePosition();
    /// Saves where the next visit to this scene begins, and saves no other position from now on.
    void leaveSceneAt(Vec3 position);

    /// Puts a species into party slot 1 to 6.
    void RecieveZirvan(int slot, const std::string& name);
    void RestoreAll();

    /// The badge ceremony after a win over a gym leader.
    Routine SpecialPerson(Trainer::Leader TL);

    // Battles.
    Routine Battle();
    Routine TrainerBattle(Handle<Trainer> t);
    /// Ends a battle without a trainer's defeat: a run, a wild win, a capture or a teleport.
    Routine Ran();
    Routine TrainerDefeat();
    Routine Lost();
    /// Sends out the trainer's creature that the move list names, and offers the commands.
    void CheckEnemyZirvan(ZirvanHolder& ph, const Trainer& t);
    /// Colours the indicators of the trainer's creatures.
    void UpdateEnemyPanel();
    /// Spends the turn on sending out "Slot1" to "Slot6".
    void SwitchZirvan(const std::string& slot);
    Routine ThrowBall(BallKind kind);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    /// Places the player as the scene opens.
    void RosterStatus();

    // Battles.
    /// Ends with the arena built and the screen beginning to clear.
    Routine enterArena();
    /// Ends with the screen black and beginning to clear.
    Routine leaveArena();
    /// Shows either the world and its display, or the rack.
    void showWorld(bool shown);
    void ReturnFromBattle();
    /// Sends out `currentZirvan`, or has it replaced if it has fainted.
    void CheckZirvan(ZirvanHolder& ph);
    void ChangeCurrentZirvan(const std::string& n, Object& go);
    void CheckWildEnemyZirvan(ZirvanHolder& ph);
    void switchTo(size_t index);
    /// Hands the turn to the enemy after a switch.
    Routine Switcher();
    /// Whether a ball of that kind catches the wild creature.
    bool Chance(const BallKind& kind);
    /// Stores the wild creature, unless its species is owned already.
    void ProcessCapture();

    Handle<MoveList_Story> ML;
    Handle<Manager> M;
    Handle<Executer> E;
    Handle<UIHolder> ui;
    Handle<CanvasHolder> C;
    int ad = 0;  ///< Wild battles ended since the last interstitial advert.
    bool taken = false;
    bool leaving = false;
};

}  // namespace tessaroon
