#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class Text;

/// Keeps the text on or under its object showing a fund or an item's counter.
class WalletLabel : public Component {
public:
    std::string fund;
    std::string item;  ///< Shown when there is no fund.

    static void describe(Schema<WalletLabel>& schema);

private:
    void onEnable() override;
    void onFrame() override;

    Handle<Text> label;
};

}  // namespace tessaroon
