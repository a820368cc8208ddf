#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// What a battle in tutorial mode needs of the tutorial. The component that implements it sits on
/// the object of the Executer, which takes its presence to mean tutorial mode.
class BattleTutor : public Component {
public:
    /// Hidden when the player has moved, shown when his turn comes back.
    virtual Object& commandPanel() = 0;
    /// Hides the sub-panel with the move buttons; the battle is decided.
    virtual void hideMoves() = 0;
    /// The rival has had his say after the player's win.
    virtual void battleWon() = 0;
    /// He has had it after the player's loss. `Executer::offerCommands` takes the battle up again.
    virtual void battleLost() = 0;
};

}  // namespace tessaroon
