#pragma once

#include <array>

#include "screens/ShopPanel.h"

namespace tessaroon {

/// The store panel of the story display, which sells potions anywhere.
class BattleUpdater : public ShopPanel {
public:
    std::string currency = "gold";
    std::array<Handle<Text>, 4> stock;  ///< How many of each potion the player has.

    static void describe(Schema<BattleUpdater>& schema);

    void Check() override;
};

}  // namespace tessaroon
