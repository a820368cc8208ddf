#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Engine.h"

namespace tessaroon {

/// Rehearses what the engine draws (see RehearsalStage) in processes of their own, each with a
/// hidden window: each group of the early ones in one, side by side from the game's start, and the
/// late ones, dealt among a few more, once the game has shown its first picture. One more process
/// starts them all, so that the game itself forks but once. The graphics driver keeps what they
/// compile in its cache on disk, where the game's own context finds it.
///
/// Begun before the game has even loaded its driver, an early one is done sooner than the game
/// could compile the same itself, so the game's first draw with each program awaits the early ones
/// that draw with it. Each tells the game first which programs it draws with, then compiles them.
/// What the game draws before the late ones have rehearsed it, it compiles itself, as it would
/// without them.
class Rehearsing {
public:
    /// Starts the processes by forking, so it has to be made while this is the only thread.
    explicit Rehearsing(const Engine::Rehearsals& rehearsals);
    Rehearsing(const Rehearsing&) = delete;
    Rehearsing& operator=(const Rehearsing&) = delete;
    /// Stops those still at work.
    ~Rehearsing();

    /// Goes through the engine's frame as the early ones end, each time drawing only with the
    /// programs that they have compiled since, until it has drawn with every program or `patience`
    /// has passed: all that the frame makes, and what the driver makes of each program, is made
    /// while the slowest one still compiles. From then on, until the early ones have ended or
    /// `patience` has passed, has the first draw with each program wait for those that draw with
    /// it.
    void awaitEarlyOnes(Engine& engine, std::chrono::milliseconds patience);
    /// Lets the late rehearsals begin.
    void beginLate();
    /// Whether every rehearsal has ended.
    bool finished();

    /// How many processes share the late rehearsals.
    static constexpr std::size_t lateProcesses = 3;

    /// What an early one tells the game, through a pipe that they share.
    struct Report {
        enum class Kind : std::uint32_t { DrawsWith, ToldAll, Ended };
        std::uint32_t rehearsal;
        Kind kind;
        std::size_t program;  ///< Its key, with DrawsWith.
    };

private:
    struct Early {
        std::unordered_set<std::size_t> programs;
        bool toldAll = false;
        bool ended = false;
    };

    /// Whether the early ones that draw with the program have all ended.
    bool compiled(std::size_t program) const;
    /// Waits until one of the programs is compiled, and answers whether one is.
    bool awaitAnyOf(const std::unordered_set<std::size_t>& programs);
    /// Waits for the early ones that draw with the program.
    bool mayDraw(std::size_t program);
    /// Takes in what the early ones have told, waiting up to `patience` for a word. Answers false
    /// once none can tell more.
    bool hear(std::chrono::milliseconds patience);
    /// Stops waiting for the early ones.
    void stopWaiting();

    pid_t leader = -1;  ///< Starts the others, and ends once they have.
    std::vector<Early> early;
    int reports = -1;  ///< The end to read of the early ones' pipe.
    std::unordered_set<std::size_t> awaited;
    std::chrono::steady_clock::time_point giveUp = std::chrono::steady_clock::time_point::max();
    std::array<int, 2> lateGo{-1, -1};  ///< The late ones begin once this pipe's end is closed.
};

}  // namespace tessaroon
