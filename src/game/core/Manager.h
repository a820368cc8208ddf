#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Audio_Story;
class AudioSource;
class Model;
class PanelSync;
class Player_Story;
class Text;
class UIHolder;
class ZirvanHolder;

/// Runs an outdoor scene: its opening, its return spot and music, and the screens of the storage
/// computer, the mart and the evolution station.
class Manager : public Component {
public:
    Handle<ZirvanHolder> PH;
    Handle<Transform> canvas;
    Handle<Transform> CenterReturnSpot;  ///< Where exit doors lead and a fall ends.
    Handle<Text> TownNotifierText;
    Handle<Object> LJoystick;
    Handle<Object> DLight;
    Prefab BadgeWinnerPref;
    Handle<Object> Notifier;
    Handle<AudioSource> BackGroundAudio;
    Handle<AudioSource> SFX;
    std::string current;  ///< The spot last given to Sync.
    Handle<Object> CenterGO;
    Handle<Object> MartGO;
    Handle<Animator> evolutionStage;  ///< A set of its own on which a creature evolves.
    Handle<Model> evolvingFigure;     ///< The creature on that set.

    static void describe(Schema<Manager>& schema);

    void CheckBadges();
    /// Heals a party whose members have all fainted.
    void CheckRosterHealth();
    /// Plays the music of the area last entered.
    void MusicChecker();
    /// Plays a clip of the audio holder as the music, from its start.
    void playMusic(SoundClip Audio_Story::*clip);
    /// Makes the object of that name the return spot, and remembers it.
    void Sync(const std::string& n);

    /// Toggles the storage computer's screen.
    void Com();
    Routine LogOn();
    Routine LogOff();
    /// Opens the mart's screen.
    Routine Prompt();
    Routine PromptOff();

    void Dude();
    void Dude2();
    void TextFree();
    void URLOpener(const std::string& s);
    void Quit();

    /// Opens the evolution station for a player with enough diamonds.
    Routine Wizard();
    void OpenEvoPanel();
    /// Evolves the creature in slot 1 to 6. Its level and the diamonds are for the panel to check.
    void CheckEvolution(int slot);
    Routine Evolve(std::string ZRV, int slot);
    /// Closes the evolution station.
    Routine LeaveW();

private:
    void onWake() override;
    void onStart() override;

    void restoreReturnSpot();
    /// Swaps the joystick for a screen, or back, behind a short fade.
    Routine fadeScreen(Handle<Object> screen, bool shown);
    /// False if the screen is not open, or is closing already.
    bool beginClosing(const Object& screen);
    /// Gives the player back after a screen.
    void finishClosing();
    /// Fills the seven dark seconds of an evolution.
    Routine showEvolution(std::string from, std::string into);
    void showFigure(const std::string& species);

    Handle<Player_Story> p;
    Handle<UIHolder> ui;
    Handle<PanelSync> ps;
    Handle<Audio_Story> AST;
    bool closing = false;  ///< A screen is fading out, and takes no more commands.
};

}  // namespace tessaroon
