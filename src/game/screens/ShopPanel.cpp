/*
 * Matches a button's label to a product, buys it and updates balance and buttons; products and
 * Check are virtual, so a derived shop can change both.
 */
#include "screens/ShopPanel.h"

#include "core/IAP.h"
#include "core/UIHolder.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

std::vector<ShopPanel::Product> ShopPanel::products() const {
    return {
        {"Potion", "potion", 5, potionBttn},
        {"Super Potion", "superpotion", 10, superBttn},
        {"ePotion", "extremepotion", 50, extremepotionBttn},
        {"mxPotion", "maxpotion", 100, maxPotionBttn},
    };
}

void ShopPanel::Check() {
    const int gold = IAP::Currency("gold");
    goldTxt->text = std::to_string(gold);
    // With 30 gold, the thresholds 5 and 10 are met while 50 and 100 are not, so the first two
    // buttons are enabled.
    for (const Product& product : products())
        product.button->interactable = gold >= product.threshold;
    if (const Handle<UIHolder> ui = scene().find<UIHolder>()) ui->UpdateMarketScreen();
}

void ShopPanel::Buy(const std::string& label) {
    for (const Product& product : products()) {
        // A label that matches no product buys nothing, though the balance is still refreshed.
        if (label == product.label) IAP::Buy(product.item);
    }
    start(CountTo(IAP::Currency("gold")));
    Check();
}

Routine ShopPanel::CountTo(int target) {
    const auto from = static_cast<float>(curValue);
    float timer = 0;
    while (timer < duration) {
        curValue = static_cast<int>(blend(from, static_cast<float>(target), timer / duration));
        goldTxt->text = std::to_string(curValue);
        co_await nextFrame;
        timer += deltaTime();
    }
    // The loop stops without blending all the way, so the exact target is set here; a duration of
    // 0 comes straight to this line.
    curValue = target;
    goldTxt->text = std::to_string(target);
}

}  // namespace tessaroon
