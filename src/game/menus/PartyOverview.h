#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Shows the saved party on its children, one for each slot. Each holds "Empty" and "Member", and
/// that in turn "Icon", "Name", "Level", "Element", "Health" and the bar's "Fill".
class PartyOverview : public Component {
private:
    void onEnable() override;
};

}  // namespace tessaroon
