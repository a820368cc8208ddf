#pragma once

#include "world/PlayerZone.h"

namespace tessaroon {

class Manager;
class Player_Story;
class UIHolder;

/// A zone of an outdoor scene that takes the player for a sequence, once for each entry. If another
/// sequence has him, it waits for its turn as long as he stays inside.
class SequenceZone : public PlayerZone {
protected:
    void onWake() override;
    void onPlayerEnter(Object& player) override;

    /// Whether an entry should start the sequence.
    virtual bool armed() const { return true; }
    /// Starts with the player claimed, and must see to his release.
    virtual Routine sequence() = 0;
    /// Starts the sequence if the zone is armed and the player is free.
    bool tryToStart();

    Handle<Player_Story> p;
    Handle<UIHolder> ui;
    Handle<Manager> M;

private:
    void onPlayerStay(Object& player) final;

    bool waiting = false;
};

}  // namespace tessaroon
