#pragma once

#include <deque>

#include "base/Bounds.h"

namespace tessaroon {

/// Where an emitter has lately been and whether it was emitting. With that known, each particle
/// follows from its time of birth alone, and nothing has to be simulated.
class Emission {
public:
    struct State {
        double time;
        Mat4 placement;
        bool on;
    };

    /// Forgets the past: before this, the emitter counts as having stood here, on or off.
    void restart(const State& state) { states = {state}; }

    /// The emitter was unchanged until `since`. What lies more than `memory` back may be dropped.
    void record(const State& state, double since, float memory);

    State at(double time) const;
    const State& latest() const { return states.back(); }

    /// Holds a box in the emitter's space wherever that has been.
    Bounds swept(const Bounds& box) const;

private:
    std::deque<State> states{{0, Mat4(1), false}};
};

}  // namespace tessaroon
