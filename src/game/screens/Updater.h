#pragma once

#include "screens/ShopPanel.h"

namespace tessaroon {

/// The mart's screen: balls, potions and repels on two pages.
class Updater : public ShopPanel {
public:
    Handle<Button> capsoraBttn, greatballBttn, superballBttn, extremeballBttn;
    Handle<Button> repelBttn, SRepelBttn, QRepelBttn;
    Handle<Text> repelTxt, SrepelTxt, QRepelText;
    Handle<Object> One, Two;  ///< The pages.

    static void describe(Schema<Updater>& schema);

    void Check() override;
    /// Shows page 1 or 2.
    void Switch(int page);

private:
    std::vector<Product> products() const override;
};

}  // namespace tessaroon
