#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

/// Fog that lies over the scene while the player is inside.
class FogTrigger : public PlayerZone {
public:
    Color fogColor = colors::white;
    float density = 0;

    static void describe(Schema<FogTrigger>& schema);

private:
    void onPlayerEnter(Object& player) override;
    void onPlayerExit(Object& player) override;
};

/// Darkness: black fog, as dense as the scene's fog last was.
class GrellpeakTrigger : public PlayerZone {
    void onPlayerEnter(Object& player) override;
    void onPlayerExit(Object& player) override;
};

}  // namespace tessaroon
