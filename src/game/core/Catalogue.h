#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tessaroon {

/// Something that gold buys.
struct CatalogueItem {
    std::string_view id;  ///< Of its counter in the wallet, and of its sprite.
    int price;            ///< Of one.
};

inline constexpr std::array<CatalogueItem, 11> catalogue{{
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
}};

/// Empty for what is not sold.
constexpr std::optional<int> priceOf(std::string_view id) {
    for (const CatalogueItem& item : catalogue) {
        if (item.id == id) return item.price;
    }
    return std::nullopt;
}

}  // namespace tessaroon
