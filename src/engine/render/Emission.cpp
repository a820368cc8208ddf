/*
 * Keeps an emitter's states in order of time, as `at` finds its place among them by binary search.
 */
#include "render/Emission.h"

#include <algorithm>

#include "base/Ranges.h"

namespace tessaroon {

void Emission::record(const State& state, double since, float memory) {
    // Without this state, a move after a long rest would be spread over the whole rest.
    if (latest().time < since) states.push_back({since, latest().placement, latest().on});
    states.push_back(state);
    while (states.size() > 2 && states[1].time < state.time - memory) states.pop_front();
}

Emission::State Emission::at(double time) const {
    const auto next = ranges::upper_bound(states, time, {}, &State::time);
    if (next == states.begin()) return states.front();
    State state = *std::prev(next);
    if (next != states.end()) {
        const auto share = static_cast<float>((time - state.time) / (next->time - state.time));
        // Only the position is blended; turn, scale and `on` hold from the earlier state.
        state.placement[3] = blend(state.placement[3], next->placement[3], share);
    }
    return state;
}

Bounds Emission::swept(const Bounds& box) const {
    Bounds all = Bounds::none();
    for (const State& state : states) all = all.joined(box.transformed(state.placement));
    return all;
}

}  // namespace tessaroon
