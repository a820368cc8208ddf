/*
 * Shows the store's prices through the shop panel and adds how many of each potion the player
 * owns.
 */
#include "battle/BattleUpdater.h"

#include "core/Labels.h"
#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

void BattleUpdater::describe(Schema<BattleUpdater>& schema) {
    describeShop(schema);
    schema.field("currency", &BattleUpdater::currency);
    schema.field("stock", &BattleUpdater::stock, required);
}

void BattleUpdater::Check() {
    ShopPanel::Check();
    const std::vector<Product> potions = products();
    // Label i belongs to product i, so both lists keep one order; `at` throws when there are fewer
    // products than labels.
    for (std::size_t i = 0; i < stock.size(); ++i) {
        showStock(*stock[i], potions.at(i).item);
    }
}

}  // namespace tessaroon
