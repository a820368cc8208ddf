#pragma once

#include <array>
#include <string>

#include "creatures/Party.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Audio_Story;
class Button;
class Executer;
class Image;
class Manager;
class MoveList_Story;
class Player_Story;
class Text;
class UIHolder;

/// The commands of a story battle. It is shown while it is the player's turn, starts what he
/// chooses, and decides nothing itself.
class BattlePanel_Story : public Component {
public:
    Handle<Object> bagPanel;
    Handle<Object> zirvanPanel;  ///< Carries the SwitchPanel.
    Handle<Object> enemyPanel;   ///< Holds the indicators.
    Handle<Button> RunButton, SwitchButton, BagButton;
    Handle<Text> guiderText;
    std::array<Handle<Text>, 4> moveTxt;  ///< Each lies within its move's button.
    Handle<Text> battleText;
    Handle<Text> potionTxt, superpotionTxt, extremepotionTxt, maxpotionTxt;
    Handle<Text> capsTxt, greatTxt, superTxt, ExtremeTxt;
    Handle<Image> blk;  ///< The panel's own, for the bag's short fades.
    std::array<Handle<Image>, partySize> indicators;  ///< One for each of a trainer's slots.

    static void describe(Schema<BattlePanel_Story>& schema);

    /// Uses the move in slot 1 to 4.
    void Fight(int id);
    /// Opens the switch panel.
    void SwitchZirvan();
    void Run();
    /// Throws the ball of that name, in a wild battle.
    void UseBall(const std::string& type);
    /// 1 opens the bag, 2 closes it.
    void Bag(int i);
    /// Uses potion kind 1 to 4.
    void Inc(int i);

    /// Shows the panel with a switch panel that cannot be closed.
    void forceSwitch();
    /// Shows the guide line, which stays while the panel is hidden.
    void guide(const std::string& line);

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;

    void CheckBallAmounts();
    void CheckPotionAmounts();
    void FightButtonConfiguration();
    void showOpponent();

    Routine Ballx(std::string type);
    Routine Bagx(bool open);
    Routine Potion(size_t kind);
    /// Ends at the darkest moment, with the screen beginning to clear.
    Routine dipToBlack();
    void play(SoundClip Audio_Story::*clip);

    Handle<MoveList_Story> mL;
    Handle<Executer> e;
    Handle<UIHolder> ui;
    Handle<Player_Story> pl;
    Handle<Manager> M;
    Handle<Audio_Story> aS;
};

}  // namespace tessaroon
