#pragma once

#include <utility>

#include "base/Clock.h"

// Older C++ libraries keep coroutines under their earlier name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tessaroon::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace tessaroon::coro
#else
#include <experimental/coroutine>
namespace tessaroon::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace tessaroon::coro
#endif

namespace tessaroon {

/// What a routine waits for. It never resumes in the frame in which it began to wait.
struct Wait {
    Seconds length{0};
    bool real = false;  ///< Counts real time, which runs on while the game is held.
};

inline constexpr Wait nextFrame;

inline Wait realTime(Seconds length) {
    return {length, true};
}

/// A timed sequence, begun with Component::start. It may `co_await` a duration of scaled time,
/// `realTime(...)`, `nextFrame`, or another routine, which then runs as a part of it.
/// A routine outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    /// Where a started routine stands, however deep within other routines.
    struct Progress {
        coro::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Points `progress` at the routine's first line; resuming it there runs the routine.
    void attach(Progress& progress);
    bool done() const { return frame.done(); }

private:
    struct Pause;
    struct Descend;
    struct Return;

    explicit Routine(Frame made) : frame(made) {}

    Frame frame;
};

struct Routine::Pause : coro::suspend_always {
    Wait wait;
    void await_suspend(Frame waiting) const;
};

struct Routine::Descend : coro::suspend_always {
    Routine inner;
    Frame await_suspend(Frame outer) const;
};

struct Routine::Return : coro::suspend_always {
    static coro::coroutine_handle<> await_suspend(Frame finished) noexcept;
};

struct Routine::promise_type {
    Progress* progress = nullptr;
    coro::coroutine_handle<> outer = coro::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Pause await_transform(Wait wait) { return {{}, wait}; }
    Pause await_transform(Seconds length) { return {{}, {length}}; }
    Descend await_transform(Routine inner) { return {{}, std::move(inner)}; }
};

}  // namespace tessaroon
