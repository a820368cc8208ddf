#pragma once

#include "screens/ShopPanel.h"

namespace tessaroon {

/// The store panel of the story display, which sells potions anywhere.
class BattleUpdater : public ShopPanel {
public:
    std::string currency = "gold";

    static void describe(Schema<BattleUpdater>& schema);
};

}  // namespace tessaroon
