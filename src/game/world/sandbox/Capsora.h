#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class VoxelManager;
class VoxelPlayer;

/// A ball thrown in the sandbox. It takes in the creature that it touches, and three seconds later
/// keeps it or lets it go. Once nothing is left to decide, it goes away soon after it settles, so
/// that the meadow never fills with balls.
class Capsora : public Component {
public:
    Handle<Object> ParticlePrefab;  ///< Shown while a catch is being decided.
    Prefab caughtEffect;            ///< Appears at the ball.
    Prefab puffEffect;              ///< Appears where a creature vanishes or returns.

    static void describe(Schema<Capsora>& schema);

    /// Rolls for the species `c`, if it has a tier.
    void Check(const std::string& c);
    /// Rolls with the ball `v` for a creature of the tier `CaptureChance`.
    void Rate(int v, int CaptureChance);
    /// `i` is 1 to keep the creature and 0 to let it go.
    Routine Capture(int i);

private:
    void onWake() override;
    void onCollision(Object& other) override;
    void onFrame() override;

    void show(const Prefab& effect, const Object& place) const;

    Handle<Object> CapturedZRV;  ///< The creature that it hit last.
    Handle<VoxelManager> m;
    Handle<VoxelPlayer> VP;
    int deciding = 0;     ///< Catches still waiting on the ball.
    float settled = 0;    ///< Seconds that it has lain still.
    float thrownFor = 0;  ///< Seconds since the throw.
};

}  // namespace tessaroon
