#pragma once

#include <array>

#include "creatures/Party.h"
#include "scene/Component.h"

namespace tessaroon {

class Button;
class Player_Story;
class Text;

/// The party in battle: who stands, and who can be sent out.
class SwitchPanel : public Component {
public:
    std::array<Handle<Text>, partySize> t;  ///< Health by slot.
    /// Each holds an "Icon", a "Name", a "Level" and a "Fill".
    std::array<Handle<Button>, partySize> b;
    Handle<Button> closeButton;  ///< Gone while the player must switch.

    static void describe(Schema<SwitchPanel>& schema);

    void TurnOff();

private:
    void onEnable() override;

    /// Writes the health texts and the icons.
    void Check();
    /// Marks fainted and empty slots, and sets which buttons can be pressed.
    void CheckAvailability();

    Handle<Player_Story> p;  ///< Empty in a scene without a party.
    bool forced = false;
};

}  // namespace tessaroon
