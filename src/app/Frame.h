#pragma once

#include <chrono>

namespace tessaroon {

class Game;
class Trace;
class Window;

using Timer = std::chrono::steady_clock;
using Elapsed = std::chrono::duration<double>;

/// Plays the game on by the time since `last`, which becomes now, and draws the frame into the
/// window. After a stall the game falls behind the wall clock instead of leaping ahead. Answers
/// when the frame began.
Timer::time_point playFrame(Game& game, Window& window, Trace& trace, Timer::time_point& last);

}  // namespace tessaroon
