/*
 * Passes control into awaited routines and back out, while one shared Progress records the frame
 * to resume next.
 */
#include "scene/Routine.h"

namespace tessaroon {

void Routine::attach(Progress& progress) {
    frame.promise().progress = &progress;
    progress.innermost = frame;
}

void Routine::Pause::await_suspend(Frame waiting) const {
    *waiting.promise().progress = {waiting, wait};
}

Routine::Frame Routine::Descend::await_suspend(Frame outer) const {
    inner.frame.promise().progress = outer.promise().progress;
    inner.frame.promise().outer = outer;
    return inner.frame;
}

coro::coroutine_handle<> Routine::Return::await_suspend(Frame finished) noexcept {
    // An outermost routine holds the no-op handle, so finishing it returns control to whoever
    // resumed it.
    return finished.promise().outer;
}

}  // namespace tessaroon
