#pragma once

#include "base/Math.h"
#include "scene/Component.h"

namespace tessaroon {

/// Blends its object's Atmosphere from one mood to the other as the camera travels along a line.
class SkyGradient : public Component {
public:
    Vec3 from{};  ///< In the object's own space, as is `to`.
    Vec3 to{};

    static void describe(Schema<SkyGradient>& schema);

private:
    void onFrame() override;
};

}  // namespace tessaroon
