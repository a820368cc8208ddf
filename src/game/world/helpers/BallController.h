#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class Light;
class Painted;

/// Gives the thrown ball the look of its kind.
class BallController : public Component {
public:
    Material GreatBall;
    Material SuperBall;
    Material ExtremeBall;
    Handle<Painted> m;  ///< The ball's model.
    Handle<Light> l;    ///< Its glow.

    static void describe(Schema<BallController>& schema);

    /// By the item's name. Any but the three special balls leaves the look as it is.
    void ChangeBall(const std::string& t);

private:
    void onWake() override;
    /// Each throw starts from the basic ball's look.
    void onDisable() override;

    void dress(const Material& material, Color glow);

    Material plainMaterial;
    Color plainGlow{};
};

}  // namespace tessaroon
