#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class Text;

/// Tells the player that the disk will not take the save, for as long as that lasts, and for a few
/// seconds that the save's files had to be written anew.
class SaveNotice : public Component {
public:
    /// Brings the notice up to date with the last commit.
    static void showIfDue(Context& context);
    /// From now on the notice says that the game is waiting to save before it closes.
    static void closing(Context& context);

private:
    void onWake() override;

    Routine linger(int saying);
    void say(const std::string& message, bool lasting);

    bool lasts = false;  ///< Until the save succeeds, not for a few seconds only.
    int said = 0;
};

}  // namespace tessaroon
