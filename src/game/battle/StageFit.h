#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// Scales and centres the model under it to fill its half of the battle's picture: a small creature
/// grows more than a large one, and none reaches the bars or the edge.
class StageFit : public Component {
public:
    Vec2 room{0};  ///< The width and height that no creature exceeds.

    static void describe(Schema<StageFit>& schema);

private:
    void onWake() override;
};

}  // namespace tessaroon
