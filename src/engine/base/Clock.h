#pragma once

#include <chrono>
#include <cstdint>

namespace tessaroon {

using namespace std::chrono_literals;

/// Any duration converts to this: `0.5s`, `2s`, `Seconds{speed}`.
using Seconds = std::chrono::duration<float>;

/// The game's one source of time, in seconds. Scaled time runs `scale` times as fast as real time
/// and stands still while the game is held.
class Clock {
public:
    static constexpr float stepLength = 0.02F;

    float scale = 1;
    int holds = 0;  ///< Above 0, scaled time stands still.
    int targetFrameRate = 60;

    double now() const { return stepping ? stepTime() : scaled; }
    double realNow() const { return real; }
    /// The scaled length of the frame or, during a step, of the step.
    float delta() const { return stepping ? stepLength : scaledDelta; }
    float realDelta() const { return unscaledDelta; }

    std::int64_t frame() const { return frames; }
    std::int64_t step() const { return steps; }
    bool inStep() const { return stepping; }
    /// How far the frame lies between the last step and the next, from 0 to 1.
    float betweenSteps() const;

    void beginFrame(double realSeconds);
    /// Enters the next step if one is due; otherwise leaves the last and returns false.
    bool nextStep();

private:
    double stepTime() const;

    double scaled = 0;
    double real = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool stepping = false;
};

}  // namespace tessaroon
