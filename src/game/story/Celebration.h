#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

/// Starts a town's festivities when the player comes in with the last badge.
class Celebration : public PlayerZone {
public:
    Handle<Object> festivities;

    static void describe(Schema<Celebration>& schema);

private:
    void onPlayerEnter(Object& player) override;
};

}  // namespace tessaroon
