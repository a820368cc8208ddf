#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Image;
class RotateCamera;
class Slider;
class Text;
class Tutorial;

/// The tutorial's screen: its caption and fade, the four rewards, and the offer of a revive.
class TutorialUI : public Component {
public:
    Handle<Object> joystick;
    Handle<Object> rewardPanel;  ///< A button, with the children "RPanel" and "NextText".
    Handle<Object> redeemPanel;  ///< Offers the revive.
    Sprite f, w, g;              ///< The icons of fire, water and grass.
    Sprite s2, b2, c2;           ///< The pictures of Krufak, Kibrevith and Jawubek.
    Sprite coins, gem, adv;      ///< Those of the other rewards.
    Handle<Text> cc;             ///< The caption.
    Handle<Text> yes;            ///< The revive button's label.
    Handle<Text> rotSpeedTxt;
    Handle<Slider> sensitivity;
    Handle<Image> blk;       ///< The whole screen fades through it.
    int rewarded = 0;        ///< How many reward screens have been shown.
    bool trying = false;     ///< A revive advert has been asked for and has not closed.
    bool cantWatch = false;  ///< There was none.

    static void describe(Schema<TutorialUI>& schema);

    /// Shows the next reward screen. It only announces: no balance changes.
    void Reward();
    /// Lets the reward screens be tapped away.
    void R();
    void Next();
    void TryAd();
    /// Gives up, and begins the tutorial again.
    void Lose();
    void OnSensChange();

private:
    void onStart() override;
    /// Prepares the tap-to-continue text.
    void Txt();

    Handle<Text> nextTxt;
    Handle<Tutorial> t;
    Handle<RotateCamera> rc;
};

}  // namespace tessaroon
