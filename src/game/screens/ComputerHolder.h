#pragma once

#include <array>
#include <string>
#include <vector>

#include "creatures/Party.h"
#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Animator;
class Button;
class Player_Story;

/// The storage computer's screen: a grid of all species that can be owned, and a side panel on
/// which the one chosen is put into the party.
class ComputerHolder : public Component {
public:
    int currentscreen = 0;  ///< The page shown, from 1.
    Handle<Animator> sidePanelanim;
    Handle<Object> one, two, three;  ///< The pages.
    Prefab cell;     ///< One place of the grid: a Button with an Image, and a Text for the name.
    Sprite unknown;  ///< Shown for a species that is not owned.
    std::array<Handle<Button>, partySize> sidePanel;  ///< The party's slots.
    std::string current;                              ///< The species last chosen in the grid.

    static void describe(Schema<ComputerHolder>& schema);

    void Current(const std::string& n);
    /// Moves the chosen creature into party slot 2 to 6.
    void ChangeZirvan(int slot);
    /// "L" turns a page back, "R" forward.
    void SwitchScreen(const std::string& direction);
    /// Closes the side panel.
    void PanelGO();
    /// Shows a species on slot 1 to 6 of the side panel.
    void CheckPanel(int panel, const std::string& name);
    /// Refreshes the grid.
    void CheckOneScreen();
    /// Disables the grid button of a species that stands in the party.
    void D(const std::string& name);

private:
    struct Place {
        std::string species;
        Handle<Object> cell;
    };

    void onWake() override;
    void onEnable() override;

    Routine CheckPanelScreen(int panel, std::string name);
    std::array<Handle<Object>, 3> pages() const { return {one, two, three}; }
    void showPage(int page);
    bool inStorage(const std::string& species) const;

    Handle<Player_Story> p;
    std::vector<Place> grid;
};

}  // namespace tessaroon
