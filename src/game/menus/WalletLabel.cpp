#include "menus/WalletLabel.h"

#include "core/IAP.h"
#include "scene/Schema.h"
#include "ui/Text.h"

namespace tessaroon {

void WalletLabel::describe(Schema<WalletLabel>& schema) {
    schema.field("fund", &WalletLabel::fund);
    schema.field("item", &WalletLabel::item);
}

void WalletLabel::onEnable() {
    label = object().getBelow<Text>();
    onFrame();
}

void WalletLabel::onFrame() {
    label->text = std::to_string(fund.empty() ? IAP::GetDataInt(item) : IAP::Currency(fund));
}

}  // namespace tessaroon
