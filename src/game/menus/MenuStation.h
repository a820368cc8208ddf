#pragma once

#include "scene/Calls.h"
#include "world/PlayerZone.h"

namespace tessaroon {

/// Makes its calls when the player steps into its volume, and again only after the player has
/// been a step clear of it. Lingering at its edge, or being hidden and shown there, does not count.
class MenuStation : public PlayerZone {
public:
    Calls onUse;

    static void describe(Schema<MenuStation>& schema);

private:
    void onPlayerEnter(Object& player) override;
    Routine awaitLeaving(Handle<Transform> player);
    float distanceTo(const Transform& player) const;

    bool occupied = false;
};

}  // namespace tessaroon
