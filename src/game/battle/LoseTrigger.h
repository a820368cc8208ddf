#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

class Trainer;

/// The volume around a beaten trainer in which he says his second line.
class LoseTrigger : public PlayerZone {
    void onWake() override;
    void onPlayerEnter(Object& player) override;
    void onPlayerExit(Object& player) override;

    Handle<Trainer> t;
};

}  // namespace tessaroon
