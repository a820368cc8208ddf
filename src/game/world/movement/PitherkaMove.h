#pragma once

#include "scene/Component.h"

namespace tessaroon {

class RoamingBody;

/// A swimmer that goes round a square: always ahead, with a quarter turn every five seconds.
class PitherkaMove : public Component {
public:
    float speed = 0;

    static void describe(Schema<PitherkaMove>& schema);

private:
    void onEnable() override;
    void onStep() override;

    Routine RandomMovement(int t);
    /// Begins to steer towards the next heading.
    void C();
    /// Ends the steering.
    void XXXV() { b = false; }

    Handle<RoamingBody> body;  ///< If it has one, that keeps it off the shore.
    bool b = false;            ///< True while it steers.
    float dir = 0;             ///< The heading that it steers for.
    float VBGH = -90;          ///< The heading from which the next is made.
};

}  // namespace tessaroon
