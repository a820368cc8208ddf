#pragma once

#include <array>

#include "creatures/Party.h"
#include "scene/Component.h"

namespace tessaroon {

class Executer;
class Image;
class Player_Story;
class Text;
class UIHolder;

/// The party panel of the overworld, on which the lead creature is chosen.
class PanelSync : public Component {
public:
    std::array<Handle<Image>, partySize> I;     ///< Icons.
    std::array<Handle<Text>, partySize> LText;  ///< Levels.
    std::array<Handle<Text>, partySize> HText;  ///< Health.

    static void describe(Schema<PanelSync>& schema);

    /// Refreshes the levels, the icons and the lead's arrow.
    void Check();
    void CheckHealth();
    void CheckButtons();
    /// All three of the above.
    void refresh();
    /// Makes the creature in slot 1 to 6 the lead.
    void ChangeCurrentZRV(int slot);

private:
    void onWake() override;
    void onEnable() override;
    void onStart() override;

    Handle<Executer> E;
    Handle<UIHolder> ui;
    Handle<Player_Story> p;
};

}  // namespace tessaroon
