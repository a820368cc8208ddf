#pragma once

#include "base/Math.h"
#include "scene/Component.h"

namespace tessaroon {

/// Holds the current enemy's model near its full size, or near nothing.
class Scaler : public Component {
public:
    Vec3 baseScale{1};
    Vec3 zero{0};
    bool inc = false;  ///< Holds it just above `zero`; overrules `dec`.
    bool dec = false;  ///< Holds it just below `baseScale`.

    static void describe(Schema<Scaler>& schema);

    /// Picks up the current enemy's model.
    void Get();

private:
    void onStart() override { Get(); }
    void onEnable() override { Get(); }
    void onFrame() override;

    Handle<Transform> cT;
};

}  // namespace tessaroon
