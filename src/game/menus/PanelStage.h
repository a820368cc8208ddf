#pragma once

#include <vector>

#include "scene/Component.h"

namespace tessaroon {

/// Holds the island's panels. While one of them is open (shown, and keeping taps from what lies
/// beneath) it puts away what would collide with it,
/// such as the shortcuts under the close buttons and the signs over the stations behind, and it
/// brings them back once the last one closes.
class PanelStage : public Component {
public:
    std::vector<Handle<Object>> hides;

    static void describe(Schema<PanelStage>& schema);

private:
    void onFrame() override;
    bool anyOpen() const;

    std::vector<Handle<Object>> putAway;  ///< Those that were showing when a panel opened.
    bool open = false;
};

}  // namespace tessaroon
