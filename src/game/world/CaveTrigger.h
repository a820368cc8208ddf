#pragma once

#include "world/SequenceZone.h"

namespace tessaroon {

/// A passage between two cave mouths: fades out, moves the player, fades in.
class CaveTrigger : public SequenceZone {
public:
    Handle<Transform> GoToSpot;  ///< Far end of the passage.

    static void describe(Schema<CaveTrigger>& schema);

private:
    Routine sequence() override;
};

}  // namespace tessaroon
