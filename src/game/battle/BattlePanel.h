#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Button;
class MoveList_Story;
class Text;

/// The commands of the tutorial's battle. Two hints lead the player to his first move, and each
/// holds him back for long enough to be read.
class BattlePanel : public Component {
public:
    Handle<Object> fightPanel;  ///< Holds the move buttons.
    Handle<Button> FightButton, RunButton, SwitchButton, BagButton;
    std::array<Handle<Text>, 4> moveTxt;  ///< Each within its button.
    Handle<Text> battleText;
    int clicks = 0;  ///< 1 once the fight button has been pressed.
    bool canAttack = false;

    static void describe(Schema<BattlePanel>& schema);

    /// Opens or closes the moves.
    void FightOpen();
    /// Uses move 1 to 4.
    void Fight(int id);
    /// Frees the fight button.
    void AlFunc();
    /// Frees the moves.
    void AltFunc() { canAttack = true; }
    void Translate();

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;

    Handle<MoveList_Story> mL;
    Handle<Animator> tutAnim;
    Handle<Text> tutText;  ///< The hint.
};

}  // namespace tessaroon
