#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// A panel that holds the game still for as long as it is shown.
class PauseMenu : public Component {
public:
    static void describe(Schema<PauseMenu>& schema);

    /// Ends the program.
    void Quit() const { context().quitRequested = true; }

private:
    void onEnable() override { ++clock().holds; }
    void onDisable() override { --clock().holds; }
};

}  // namespace tessaroon
