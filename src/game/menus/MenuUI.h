#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Image;
class RotateCamera;
class Slider;
class Text;

/// Holds the panels of the walkable main menu, and translates those of the story and the battle.
class MenuUI : public Component {
public:
    Handle<Image> blk;  ///< The fade to black. `tapTxt` lies under it, named "TapHint".
    Handle<Image> img;  ///< The fade between the walkable and the flat menu.
    Handle<Object> joystick;
    Handle<Object> storyPanel;
    Handle<Object> inventoryPanel;
    Handle<Object> dailyReward;
    Handle<Object> battlePanel;
    Handle<Object> vdrPanel;  ///< The party.
    Handle<Object> noVdr;     ///< In its place while the starter is alone.
    Handle<Object> currencyPanel;
    Handle<Object> panel2D;
    Handle<Object> eventPanel;
    Handle<Object> miniGamesPanel;
    Handle<Text> cc;  ///< The tour's captions.
    Handle<Text> rotSpeedTxt;
    Handle<Slider> rotSpeedSlider;
    Handle<Text> battleTxt;  ///< Describes the battle mode.
    Handle<Text> worldTxt;   ///< Describes the world mode.
    Handle<Text> tapTxt;     ///< The label of the switch to and from the flat menu.

    static void describe(Schema<MenuUI>& schema);

    /// Shows the look sensitivity.
    void OnSensChange();

private:
    void onWake() override;
    void onStart() override;

    void Translate();
    void TranslateStory();
    Routine offerSwitch();

    Handle<RotateCamera> rc;
};

}  // namespace tessaroon
