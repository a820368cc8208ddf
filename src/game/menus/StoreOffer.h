#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

/// Hides its object unless the settings give an address for the store page that it offers.
class StoreOffer : public Component {
public:
    enum class Page { Tessaroon, GRX, FLS };
    friend constexpr auto namesOf(Page /*tag*/) { return std::array{"Tessaroon", "GRX", "FLS"}; }

    Page page = Page::Tessaroon;

    static void describe(Schema<StoreOffer>& schema);

private:
    void onWake() override;
};

}  // namespace tessaroon
