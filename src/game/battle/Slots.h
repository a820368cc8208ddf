#pragma once

#include <array>

#include "creatures/Party.h"
#include "scene/Component.h"

namespace tessaroon {

/// Mirrors the party's saved health on the player's object, for inspection.
class Slots : public Component {
public:
    std::array<float, partySize> SlotHealth{};

    static void describe(Schema<Slots>& schema);

private:
    void onStart() override { callEvery("read", 0s, 0.8s); }

    void read();
};

}  // namespace tessaroon
