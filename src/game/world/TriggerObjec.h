#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

/// Keeps one object active exactly while the player is inside.
class TriggerObjec : public PlayerZone {
public:
    Handle<Object> GOToSetFalse;

    static void describe(Schema<TriggerObjec>& schema);

private:
    void onPlayerEnter(Object& /*player*/) override { inside = true; }
    void onPlayerExit(Object& /*player*/) override { inside = false; }
    void onFrame() override;

    bool inside = false;
};

}  // namespace tessaroon
