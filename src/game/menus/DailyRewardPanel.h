#pragma once

#include "scene/Calls.h"
#include "scene/Component.h"

namespace tessaroon {

class Button;
class Text;

/// Shows the ladder of daily rewards, and claims the one that is due.
class DailyRewardPanel : public Component {
public:
    /// Has a child for each day, which holds "Icon", "Amount" and the marks "Due" and "Claimed".
    Handle<Object> days;
    Handle<Button> claimButton;
    Handle<Text> status;
    Calls onClaim;  ///< Given the day, from 1 to 7.

    static void describe(Schema<DailyRewardPanel>& schema);

    void Claim();

private:
    void onEnable() override;
    void onDisable() override;
    void show();
};

}  // namespace tessaroon
