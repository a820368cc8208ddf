#pragma once

#include <array>
#include <string>

#include "creatures/Party.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Button;
class Image;
class Text;

/// The registry of an outdoor scene's display elements.
class UIHolder : public Component {
public:
    Handle<Image> blk;  ///< The full-screen image behind which screens change.
    std::array<Handle<Image>, 8> Badge;
    Handle<Text> GuiderText;
    Handle<Text> goldText, DiamondsTxt;
    Handle<Text> PotionTxt, SuperPotionTxt, ExtremePotionTxt, MaxPotionTxt;
    Handle<Text> VandraBallTxt, GreatVandraBallTxt, SuperVandraBallTxt, ExtremeVandraBallTxt;
    Handle<Object> regScreen;  ///< All that is shown while the player walks.
    Handle<Object> pauseScreen, computerScreen, marketScreen;
    Handle<Object> TopSlide, BottomSlide;         ///< The bars that introduce a gym leader.
    std::array<Handle<Object>, partySize> Arrow;  ///< Marks the lead on the party panel.
    Handle<Object> evoPanel, debrisPanel, ratePanel;
    Handle<Button> runButton;
    std::array<Handle<Button>, partySize> slotButton;  ///< The party panel's.
    std::array<Handle<Button>, partySize> evolveBttn;
    // The battle bag's buttons.
    Handle<Button> VandraBallBttn, GreatVandraBttn, SuperBttn, ExtremeBttn;
    Handle<Button> PotionBttn, SuperPotion, extremPotion, Maxpotion;
    Sprite Tamsk, Nerelle, Dovrac, Lunwe;
    Sprite ElectricBadge, GrassBadge, RockBadge, WaterBadge;

    static void describe(Schema<UIHolder>& schema);

    /// Shows the guide line with that text.
    void say(const std::string& line);
    /// Shows the guide line as "speaker : line".
    void say(const std::string& speaker, const std::string& line);
    /// Hides the guide line.
    void hush();

    /// Refreshes the balances and the mart's item counts.
    void UpdateMarketScreen();
    /// `s` is "Slot1" to "Slot6".
    void SwitchZirvan(const std::string& s);

private:
    void onStart() override { UpdateMarketScreen(); }
};

}  // namespace tessaroon
