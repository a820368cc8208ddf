#pragma once

struct SDL_Window;

namespace tessaroon {

/// Pixels of the window's drawing to a point, a 96th of an inch as the eye sees it; 0 where the
/// screen does not say how big it is.
float pointSizeOf(SDL_Window* window);

}  // namespace tessaroon
