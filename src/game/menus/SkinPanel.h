#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Button;
class Image;
class Text;

/// Lets the player choose a skin, and stores it.
class SkinPanel : public Component {
public:
    Handle<Text> FreeTxt, Title, CurrentSkin, FreeDiamonds, Equip;
    Handle<Image> CurIMG;  ///< Shows the stored skin.
    Sprite Corvin, Brenlow, Varrow, Tamsk, Dude1, Ebrith;
    Handle<Button> EquipButton;
    Handle<Object>
        choices;  ///< Its children are named after the skins; each holds a "Chosen" mark.

    static void describe(Schema<SkinPanel>& schema);

    /// Chooses a skin, without storing it.
    void ChangeCharacter(const std::string& c);
    void EquipPerson();

private:
    void onEnable() override;
    void showCurrent();

    std::string currentCharacter;  ///< The stored skin.
    std::string CharacterToBuy;    ///< The one chosen last.
};

}  // namespace tessaroon
