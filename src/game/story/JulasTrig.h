#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

/// Sets off the appearance of the legendary Julas, once in the whole game.
class JulasTrig : public PlayerZone {
public:
    Handle<Object> jlasaAnim;  ///< The appearance.

    static void describe(Schema<JulasTrig>& schema);

private:
    void onWake() override;
    void onPlayerEnter(Object& player) override;
};

}  // namespace tessaroon
