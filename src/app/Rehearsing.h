#pragma once

#include <sys/types.h>

#include <array>
#include <vector>

#include "Engine.h"

namespace tessaroon {

/// Rehearses what the engine draws (see RehearsalStage) in two processes of its own, each with a
/// hidden window: one what every first picture draws, beside the game as it starts, the other the
/// rest, once the game has shown its first picture. The graphics driver keeps what it compiles in
/// its cache on disk, where the game's own context finds it. Nothing waits for them: what the game
/// draws before they have rehearsed it, it compiles itself, as it would without them. More of them
/// would each load the driver afresh while the game loads it, and so slow the game's start more
/// than they would hasten it.
class Rehearsing {
public:
    /// Starts the processes by forking, so it has to be made while this is the only thread.
    explicit Rehearsing(const Engine::Rehearsals& rehearsals);
    Rehearsing(const Rehearsing&) = delete;
    Rehearsing& operator=(const Rehearsing&) = delete;
    /// Stops those still at work.
    ~Rehearsing();

    /// Lets the late rehearsals begin.
    void beginLate();
    /// Whether every rehearsal has ended.
    bool finished();

private:
    std::vector<pid_t> children;
    std::array<int, 2> lateGo{-1, -1};  ///< The late ones wait for a byte through this pipe.
};

}  // namespace tessaroon
