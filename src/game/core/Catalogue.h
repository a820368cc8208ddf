#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tessaroon {

/// Something that gold buys.
struct CatalogueItem {
    std::string_view id;  ///< Of its counter in the wallet, and of its sprite.
    int price;            ///< Of one.
    /// The most that a player may hold; no purchase takes the counter past it.
    std::optional<int> limit = std::nullopt;
};

inline constexpr std::array<CatalogueItem, 12> catalogue{{
    {"capsora", 5},
    {"greatball", 10},
    {"superball", 200},
    {"extremeball", 200},
    {"potion", 5},
    {"superpotion", 10},
    {"extremepotion", 50},
    {"maxpotion", 100},
    {"repel", 10},
    {"srepel", 10},
    {"qrepel", 100},
    // The inventory's gift: one at a time, for nothing.
    {"freepotion", 0, 1},
}};

/// Null for what is not sold.
constexpr const CatalogueItem* findItem(std::string_view id) {
    for (const CatalogueItem& item : catalogue) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

/// Empty for what is not sold.
constexpr std::optional<int> priceOf(std::string_view id) {
    const CatalogueItem* item = findItem(id);
    return item ? std::optional(item->price) : std::nullopt;
}

}  // namespace tessaroon
