/*
 * Keeps routines and timers in two lists, which run() goes through once, timers first, to call or
 * resume what is due. Ended entries stay in their list until sweep(), so nothing is erased while
 * run() iterates.
 */
#include "scene/Scheduler.h"

#include "scene/Component.h"
#include "scene/Object.h"

namespace tessaroon {

namespace {
/// Keeps a wait of a whole number of frames from running one frame over by rounding.
constexpr double roundingSlack = 1e-5;
}  // namespace

bool Scheduler::Task::ended() const {
    // The activation differs even if the object was switched off and on again, so its earlier
    // routines do not revive.
    return finished || !owner || owner->object().activation() != activation;
}

Scheduler::Alarm Scheduler::alarmAfter(Wait wait) const {
    return {(wait.real ? clock.realNow() : clock.now()) + wait.length.count(), clock.frame(),
            wait.real};
}

bool Scheduler::due(const Alarm& alarm) const {
    // The frame test makes a wait of 0 end in the next frame at the earliest.
    return clock.frame() > alarm.setInFrame &&
           (alarm.real ? clock.realNow() : clock.now()) + roundingSlack >= alarm.time;
}

void Scheduler::start(Component& owner, Routine routine) {
    Task& task = tasks.emplace_back(Task{std::move(routine), owner, owner.object().activation()});
    // Done after the insertion, when the task has its final address: list elements do not move.
    task.routine.attach(task.progress);
    resume(task);
}

void Scheduler::resume(Task& task) {
    task.finished = true;  // Stays so if a ContentError passes through.
    const bool survived = task.owner->guarded([&] { task.progress.innermost.resume(); });
    task.finished = !survived || task.routine.done();
    task.alarm = alarmAfter(task.progress.wait);
}

void Scheduler::schedule(Component& owner, Seconds delay, Seconds period,
                         std::function<void()> action) {
    timers.push_back({std::move(action), owner, period, alarmAfter({delay})});
}

void Scheduler::run() {
    for (Timer& timer : timers) {
        if (!due(timer.alarm) || !timer.owner) continue;
        timer.owner->guarded(timer.action);
        // Counted from the due time, not from now: a call due at 1.0 with a period of 0.5 but made
        // at 1.1 is next due at 1.5.
        timer.alarm.time += timer.period.count();
        if (timer.period <= 0s) timer.owner = nullptr;
    }
    for (Task& task : tasks) {
        if (due(task.alarm) && !task.ended()) resume(task);
    }
}

void Scheduler::sweep() {
    tasks.remove_if([](const Task& task) { return task.ended(); });
    timers.remove_if([](const Timer& timer) { return !timer.owner; });
}

}  // namespace tessaroon
