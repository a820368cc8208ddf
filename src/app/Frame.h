#pragma once

#include <chrono>
#include <glm/ext/vector_int2.hpp>

namespace tessaroon {

class Game;
class Trace;
class Window;

using Timer = std::chrono::steady_clock;
using Elapsed = std::chrono::duration<double>;

/// Plays the game on by the time since `last`, which becomes now, on a screen of that size in
/// pixels and of those pixels to a point (0 where not known). After a stall the game falls behind
/// the wall clock instead of leaping ahead. It needs no window. Answers when the frame began.
Timer::time_point advanceFrame(Game& game, glm::ivec2 screen, float pointSize,
                               Timer::time_point& last);

/// Draws the game as it is now into the window.
void showFrame(Game& game, Window& window, Trace& trace);

/// Both, in the window. Answers when the frame began.
Timer::time_point playFrame(Game& game, Window& window, Trace& trace, Timer::time_point& last);

}  // namespace tessaroon
