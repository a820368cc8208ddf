#pragma once

#include <vector>

#include "scene/Component.h"

namespace tessaroon {

/// Switches objects on, `secs` after its start.
class WaitTurnOn : public Component {
public:
    float secs = 0;
    std::vector<Handle<Object>> GOs;

    static void describe(Schema<WaitTurnOn>& schema);

private:
    void onStart() override;
    Routine reveal();
};

}  // namespace tessaroon
