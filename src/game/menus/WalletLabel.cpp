/*
 * Rewrites the label on every frame, so it follows the wallet without being told of changes.
 */
#include "menus/WalletLabel.h"

#include "core/Labels.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void WalletLabel::describe(Schema<WalletLabel>& schema) {
    schema.field("fund", &WalletLabel::fund);
    schema.field("item", &WalletLabel::item);
}

void WalletLabel::onEnable() {
    label = object().getBelow<Text>();
    // Fills the label at once; the lookup above has to come first, as onFrame dereferences its
    // result.
    onFrame();
}

void WalletLabel::onFrame() {
    if (fund.empty()) {
        showStock(*label, item);
    } else {
        showBalance(*label, fund);
    }
}

}  // namespace tessaroon
