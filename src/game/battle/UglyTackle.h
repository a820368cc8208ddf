#pragma once

#include "base/Math.h"
#include "scene/Component.h"

namespace tessaroon {

/// The attack of a creature that has no animation for its move: a lunge and back.
class UglyTackle : public Component {
public:
    Handle<Transform> HitSpot;  ///< Between the two fighters.

    static void describe(Schema<UglyTackle>& schema);

    Routine Tackle();

private:
    void onStart() override;
    void onEnable() override { lerp = lerp2 = false; }
    void onFrame() override;

    bool lerp = false;   ///< On the way out.
    bool lerp2 = false;  ///< On the way back.
    Vec3 origSpot{};
};

}  // namespace tessaroon
