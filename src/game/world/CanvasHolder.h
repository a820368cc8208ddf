#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class AudioSource;
class Button;
class Image;
class Player_Story;
class RotateCamera;
class Text;
class UIHolder;

/// The overworld display: balances, bag and repels, the sliding panels, the intro and the pause.
class CanvasHolder : public Component {
public:
    Handle<AudioSource> a;  ///< Plays the spray.
    SoundClip spray;
    Handle<Text> RepelText, SRepelText, QRepelText;
    Handle<Button> RepelUse, SRepelUse, QRepelUse;  ///< Greyed while none is left.
    Handle<Text> sensTxt;
    Handle<Object> Invetory;  ///< The bag panel.
    Handle<Object> RepelStatus;
    Handle<Object> StorePanel;
    Handle<Object> joystick;
    Handle<Button> bikeButton;
    Handle<Object> runningMark;  ///< Shown on the run button while running is switched on.
    Handle<Image> RepelIMG;
    Handle<Image> RepelBar;
    Sprite RepelS, SRepelS, QRepelS;
    Handle<Animator> BadgePanel;
    Handle<Animator> ZirvanPanel;

    static void describe(Schema<CanvasHolder>& schema);

    /// 1 is the repel, 2 the super repel, 3 the strongest.
    void UseRepel(int i);
    void CheckInventory();
    void BadgePanelToggle();
    void ZirvanPanelToggle();
    void OnSensChange();
    /// Opens the pause screen; nothing can challenge the player until Resume.
    void Pause();
    void Resume();

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    Routine IntroPanel(Handle<Object> panel);
    Routine RepelOff();

    Handle<Player_Story> P;
    Handle<UIHolder> ui;
    Handle<RotateCamera> rc;
    float maxRepelTime = 1;
    bool badgesOpen = false;
    bool partyOpen = false;
    bool wasShown = true;  ///< Of the regular screen, in the last frame.
    bool repel = false;    ///< One was running in an earlier frame.
};

}  // namespace tessaroon
