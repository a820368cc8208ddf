#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Tells the player for a few seconds that the disk will not take the save.
class SaveNotice : public Component {
public:
    /// Shows the notice if the last commit failed, unless it has been shown in this run.
    static void showIfDue(Context& context);

private:
    void onWake() override;

    Routine linger();
};

}  // namespace tessaroon
