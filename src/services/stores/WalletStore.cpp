/*
 * Keeps balances and item counters as integers in a Store that the caller owns and that must
 * outlive this object. Changes pass through set, which holds the two funds at 0 or above.
 */
#include "stores/WalletStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "stores/Store.h"

namespace tessaroon {

namespace {

constexpr int startingGold = 20;
constexpr int startingDiamonds = 1;

}  // namespace

WalletStore::WalletStore(Store& store) : entries(store) {
    if (!entries.has(gold)) set(gold, startingGold);
    if (!entries.has(diamonds)) set(diamonds, startingDiamonds);
}

int WalletStore::amount(std::string_view id) const {
    return entries.getInt(id);
}

int WalletStore::sum(int amount, int change) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits keeps 2147483647 + 1 exact, where an int would overflow; the clamp then
    // brings it back to 2147483647.
    const std::int64_t exact = std::int64_t{amount} + change;
    return static_cast<int>(std::clamp<std::int64_t>(exact, Limits::min(), Limits::max()));
}

void WalletStore::add(std::string_view id, int change) {
    set(id, sum(amount(id), change));
}

void WalletStore::set(std::string_view id, int value) {
    entries.set(id, isCurrency(id) ? std::max(value, 0) : value);
}

void WalletStore::buy(std::string_view item, int price) {
    if (amount(gold) < price) return;
    add(gold, -price);
    add(item, 1);
}

}  // namespace tessaroon
