#include <SDL.h>
#include <emscripten/html5.h>

#include "render/PointSize.h"

namespace tessaroon {

// A point is a CSS pixel, which the canvas spreads its own pixels over.
float pointSizeOf(SDL_Window* window) {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    int pixels = 0;
    SDL_GL_GetDrawableSize(window, &pixels, nullptr);
    return width > 0 ? static_cast<float>(pixels / width) : 0;
}

}  // namespace tessaroon
