#pragma once

#include <sys/types.h>

#include <vector>

#include "Engine.h"

namespace tessaroon {

/// Rehearses what the engine draws (see RehearsalStage) in processes of their own, each with a
/// hidden window, while the game starts and plays on. The graphics driver keeps what it compiles in
/// its cache on disk, where the game's own context finds it. Nothing waits for them: what the game
/// draws before they have rehearsed it, it compiles itself, as it would without them.
class Rehearsing {
public:
    /// Starts the processes by forking, so it has to be made while this is the only thread.
    explicit Rehearsing(const Engine::Rehearsals& rehearsals);
    Rehearsing(const Rehearsing&) = delete;
    Rehearsing& operator=(const Rehearsing&) = delete;
    /// Stops those still at work.
    ~Rehearsing();

    /// Whether every rehearsal has ended.
    bool finished();

private:
    std::vector<pid_t> children;
};

}  // namespace tessaroon
