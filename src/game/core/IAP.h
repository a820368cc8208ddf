#pragma once

#include <string_view>

#include "scene/Component.h"

namespace tessaroon {

/// The wallet: the funds "gold" and "diamonds", and a counter for each item. The component holds
/// nothing, so the operations work whether or not one is in the scene.
class IAP : public Component {
public:
    /// Adds a signed amount to a fund, which stops at 0.
    static void Add(std::string_view currency, int amount);
    /// The balance of a fund.
    static int Currency(std::string_view currency);

    /// An item's counter; 0 if it was never set.
    static int GetDataInt(std::string_view item);
    /// Adds a signed amount to an item's counter, which may go below 0.
    static void AddPlayerData(std::string_view item, int amountToSubtractOrAdd);
    static void SetPlayerData(std::string_view item, int amountToSet);

    /// Buys one of an item of the catalogue, unless the gold is short.
    static void Buy(std::string_view item);

private:
    /// The value to store for a counter at `amount` that changes by `x`.
    static int JSON(int amount, int x);

    void onWake() override;
};

}  // namespace tessaroon
