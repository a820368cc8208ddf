#pragma once

#include <array>

#include "creatures/Party.h"
#include "scene/Assets.h"
#include "world/SequenceZone.h"

namespace tessaroon {

class Animator;
class Painted;

/// The counter of the healing centre: the nurse lays the party on the machine and heals it.
class CenterTrigger : public SequenceZone {
public:
    std::array<Handle<Painted>, partySize> s;  ///< The machine's slots.
    Handle<Animator> nurseAnim;
    SoundClip slotSound;
    SoundClip healSound;

    static void describe(Schema<CenterTrigger>& schema);

    /// Shows the creature of party slot 1 to 6 on the machine.
    void Checker(int slot);

private:
    Routine sequence() override { return T(); }

    /// The healing.
    Routine T();
    Routine nurseTalks();
};

}  // namespace tessaroon
