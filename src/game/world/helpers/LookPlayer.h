#pragma once

#include "scene/Component.h"

namespace tessaroon {

/// From a second after its start, faces the player whenever that is near.
class LookPlayer : public Component {
public:
    bool lookStart = false;  ///< Also faces the player once at the start, from any distance.

    static void describe(Schema<LookPlayer>& schema);

private:
    void onStart() override;
    void onStep() override;
    Routine notice();

    Handle<Object> player;
    bool look = false;
};

}  // namespace tessaroon
