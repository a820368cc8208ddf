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

Timer::time_point playFrame(Game& game, Window& window, Trace& trace, Timer::time_point& last) {
    const auto now = Timer::now();
    game.engine().resize(window.size());
    game.advance(std::min<Elapsed>(now - std::exchange(last, now), longestFrame).count());
    trace.record(game.context());
    game.engine().draw();
    window.present();
    return now;
}

}  // namespace tessaroon
