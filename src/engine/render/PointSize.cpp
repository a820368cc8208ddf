/*
 * Scales the screen's dots per inch by the window's pixels per point, with the screen's index
 * looked up first.
 */
#include "render/PointSize.h"

#include <SDL.h>

namespace tessaroon {

namespace {

constexpr float pointsPerInch = 96;

}  // namespace

float pointSizeOf(SDL_Window* window) {
    float dotsPerInch = 0;
    const int screen = SDL_GetWindowDisplayIndex(window);
    if (screen < 0 || SDL_GetDisplayDPI(screen, &dotsPerInch, nullptr, nullptr) != 0) return 0;
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &pixels, nullptr);
    // At 144 dots per inch, with as many pixels as points, this gives 1.5.
    return points > 0 ? dotsPerInch / pointsPerInch * static_cast<float>(pixels) / points : 0;
}

}  // namespace tessaroon
