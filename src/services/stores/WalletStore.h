#pragma once

#include <string_view>

namespace tessaroon {

class Store;

/// The rules of the wallet: two funds that never go below 0, and a counter for each item.
/// Sums stop at the limits of an int.
class WalletStore {
public:
    static constexpr std::string_view gold = "gold";
    static constexpr std::string_view diamonds = "diamonds";

    /// Gives a new wallet its starting balances.
    explicit WalletStore(Store& store);

    static bool isCurrency(std::string_view name) { return name == gold || name == diamonds; }

    static int sum(int amount, int change);

    /// The balance of a fund or the value of a counter.
    int amount(std::string_view id) const;
    void add(std::string_view id, int change);
    void set(std::string_view id, int value);

    /// Trades gold for one of the item. Changes nothing if the gold is short.
    void buy(std::string_view item, int price);

private:
    Store& entries;
};

}  // namespace tessaroon
