#pragma once

#include <functional>
#include <list>

#include "scene/Handle.h"
#include "scene/Routine.h"

namespace tessaroon {

class Component;

/// Runs the routines and the delayed calls of all components, in the order they were begun.
class Scheduler {
public:
    explicit Scheduler(const Clock& time) : clock(time) {}

    /// Runs the routine up to its first wait. It ends when the owner's object is deactivated.
    void start(Component& owner, Routine routine);

    /// Calls `action` after `delay`, and then every `period` if that is above 0, for as long as the
    /// owner exists.
    void schedule(Component& owner, Seconds delay, Seconds period, std::function<void()> action);

    /// Resumes and calls whatever is due.
    void run();

    /// Frees what has ended. Never called while a routine runs.
    void sweep();

private:
    /// A moment to wake at, always in a later frame than the one that set it.
    struct Alarm {
        double time = 0;
        std::int64_t setInFrame = 0;
        bool real = false;
    };

    struct Task {
        Routine routine;
        Handle<Component> owner;
        unsigned activation = 0;  ///< The owner's stretch of activity that the routine belongs to.
        Routine::Progress progress;
        Alarm alarm;
        bool finished = false;

        bool ended() const;
    };

    struct Timer {
        std::function<void()> action;
        Handle<Component> owner;
        Seconds period;
        Alarm alarm;
    };

    Alarm alarmAfter(Wait wait) const;
    bool due(const Alarm& alarm) const;
    void resume(Task& task);

    const Clock& clock;
    std::list<Task> tasks;
    std::list<Timer> timers;
};

}  // namespace tessaroon
