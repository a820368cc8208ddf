#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

/// Moves the player at once to a point in the world.
class InstantTransport : public PlayerZone {
public:
    Vec3 spot{0};

    static void describe(Schema<InstantTransport>& schema);

private:
    void onPlayerEnter(Object& player) override;
};

}  // namespace tessaroon
