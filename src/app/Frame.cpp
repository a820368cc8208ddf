/*
 * Plays a frame in two steps, first the logic and then the picture, which callers can also run
 * apart. The caller keeps the time of the last frame between calls.
 */
#include "Frame.h"

#include <algorithm>
#include <utility>

#include "Game.h"
#include "Trace.h"
#include "render/Window.h"

namespace tessaroon {

namespace {

constexpr Elapsed longestFrame{0.1};

}  // namespace

Timer::time_point advanceFrame(Game& game, glm::ivec2 screen, float pointSize,
                               Timer::time_point& last) {
    const auto now = Timer::now();
    game.engine().resize(screen, pointSize);
    // Stores the new time while reading the old. A stall of 3 s counts as 0.1 s, and the other 2.9
    // s are dropped.
    game.advance(std::min<Elapsed>(now - std::exchange(last, now), longestFrame).count());
    return now;
}

void showFrame(Game& game, Window& window, Trace& trace) {
    game.engine().resize(window.size(), window.pointSize());
    trace.record(game.context());
    game.engine().draw();
    window.present();
}

Timer::time_point playFrame(Game& game, Window& window, Trace& trace, Timer::time_point& last) {
    const auto now = advanceFrame(game, window.size(), window.pointSize(), last);
    showFrame(game, window, trace);
    return now;
}

}  // namespace tessaroon
