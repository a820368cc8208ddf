#pragma once

#include <optional>

#include "scene/Component.h"

namespace tessaroon {

/// Scales and centres the model under it to fill its half of the battle's picture: a small creature
/// grows more than a large one, and none reaches the bars or the edge.
class StageFit : public Component {
public:
    Vec2 room{0};  ///< The width and height that no creature exceeds.

    static void describe(Schema<StageFit>& schema);

    /// Again, for a model that has been given another file.
    void fit();

private:
    void onWake() override;

    std::optional<Vec3> rest;  ///< Its place before the first fit.
};

}  // namespace tessaroon
