#pragma once

#include <string>

#include "menus/MenuScreen.h"

namespace tessaroon {

class Audio_Story;
class FirstPersonController;
class InputField;
class MenuUI;
class Text;

/// Runs the walkable main menu: its stations, the first visit's tour, the starter that follows the
/// player, and the switch to the flat menu.
class MenuManager : public MenuScreen {
public:
    Handle<Object> cam2D;
    Handle<Object> ball;  ///< Its child "Starters" holds a model named after each starter.
    Handle<InputField> nameText;
    Handle<Text> goldText;
    Handle<Text> diamondsTxt;
    SoundClip woodSFX;  ///< For a panel.
    SoundClip battleSong;

    static void describe(Schema<MenuManager>& schema);

    // The stations that open a panel.
    void Adventure();
    void Inventory();
    void DailyReward();
    /// The party, or a hint while there is only the starter.
    void VdrCheck();
    void MiniGames();
    void Events();
    /// With its own music, until `PlayNorm`.
    void Battlee();
    void PlayNorm();

    /// Leaves for the sea event.
    Routine Jlas();
    /// Switches between the walkable and the flat menu.
    void MenuToggle();
    /// Stores the player's name.
    void OnEdit2(const std::string& m);
    /// 1 is the low frame rate.
    void FrameRate(int i);
    void PlayRandSounds();
    void PlayWood();
    void StopPlayer();
    void GoPlayer();

private:
    void onWake() override;
    void onStart() override;

    void openPanel(Object& panel);
    void UpdateCurrency();
    void TranslateTexts();
    Routine Tutorial_M();
    void showHud(bool shown);
    Routine Spawn();
    /// The model in the ball of the species in the first slot; empty if that is no starter.
    Handle<Object> starter() const;
    Routine To2D();
    Routine From2D();

    Handle<MenuUI> ui;
    Handle<FirstPersonController> fp;
    Handle<AudioSource> sfx;
    SoundClip defSong;
    Handle<Object> player;
    Handle<Audio_Story> aS;
    int menuIndex = 0;  ///< 1 when the flat menu was asked for last.
    bool twoD = false;  ///< Changes when a switch is complete.
};

}  // namespace tessaroon
