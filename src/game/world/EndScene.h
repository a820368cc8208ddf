#pragma once

#include "world/SequenceZone.h"

namespace tessaroon {

class BoxCollider;

/// An exit to another outdoor scene.
class EndScene : public SequenceZone {
public:
    int LevelToLoad = 1;
    Handle<Object> LoadGO;          ///< Carries the loading screen.
    Handle<Transform> arrivalSpot;  ///< Clear of the exit: where a player who comes back stands.

    static void describe(Schema<EndScene>& schema);

private:
    void onStart() override;
    void validate(Faults& faults) const override;
    Routine sequence() override;

    Routine openLater();
    bool covers(Vec3 point) const;

    Handle<BoxCollider> bxc;
};

}  // namespace tessaroon
