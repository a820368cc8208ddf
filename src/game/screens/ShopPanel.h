#pragma once

#include <string>
#include <vector>

#include "scene/Schema.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace tessaroon {

/// What the mart and the potion shop share: four potions, buttons that follow the gold balance,
/// and a balance that counts to its new value after a purchase.
class ShopPanel : public Component {
public:
    Handle<Button> potionBttn, superBttn, extremepotionBttn, maxPotionBttn;
    Handle<Text> goldTxt;
    float duration = 1;  ///< Of the count, in seconds.

    /// Shows the balance and the item counts, and sets the buttons.
    virtual void Check();
    void Buy(const std::string& label);
    Routine CountTo(int target);

protected:
    struct Product {
        const char* label;  ///< What its button passes to Buy.
        const char* item;
        int threshold;  ///< The gold from which its button is enabled, whatever the price.
        Handle<Button> button;
    };

    template <class Shop>
    static void describeShop(Schema<Shop>& schema) {
        schema.field("potionBttn", &ShopPanel::potionBttn, required);
        schema.field("superBttn", &ShopPanel::superBttn, required);
        schema.field("extremepotionBttn", &ShopPanel::extremepotionBttn, required);
        schema.field("maxPotionBttn", &ShopPanel::maxPotionBttn, required);
        schema.field("goldTxt", &ShopPanel::goldTxt, required);
        schema.field("duration", &ShopPanel::duration);
        schema.field("curValue", &ShopPanel::curValue);
        schema.method("Check", &ShopPanel::Check);
        schema.method("Buy", &ShopPanel::Buy);
        schema.method("CountTo", &ShopPanel::CountTo);
    }

    virtual std::vector<Product> products() const;

private:
    void onEnable() override { Check(); }

    int curValue = 0;  ///< What the count last showed.
};

}  // namespace tessaroon
