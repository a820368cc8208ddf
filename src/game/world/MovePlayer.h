#pragma once

#include "scene/Assets.h"
#include "world/SequenceZone.h"

namespace tessaroon {

/// A door: fades out, moves the player to its other side, and fades in.
class MovePlayer : public SequenceZone {
public:
    Handle<Transform> Destination;        ///< None for an exit, which leads to the return spot.
    Handle<Transform> ReturnDestination;  ///< Becomes the return spot.
    SoundClip sound;

    static void describe(Schema<MovePlayer>& schema);

private:
    void onEnable() override;
    void validate(Faults& faults) const override;
    Routine sequence() override;

    void openInterior(const std::string& spot);
};

}  // namespace tessaroon
