/*
 * Opens SDL's video subsystem, a window and an OpenGL ES context, in that order, and lets go of
 * them in reverse as the members are destroyed. A window that fails to open leaves a null context,
 * so one check in the constructor covers both.
 */
#include "render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "render/PointSize.h"

namespace tessaroon {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Without a display SDL falls back on a driver whose windows nobody sees.
bool driverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* openWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
    // SDL applies these attributes when it creates the window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, SDL_WINDOW_OPENGL | flags);
}

}  // namespace

Window::Video::Video(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    if (offscreen) {
        // Wins even over a driver that the environment names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Puts the hint back to the environment's value, so that later windows are not forced
    // offscreen, and the check below accepts a driver without a display if the environment asked
    // for it.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!opened) fail("There is no display to open a window on");
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && driverShowsNothing()) {
        // The destructor does not run for an object whose constructor throws.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, glm::ivec2 size, const std::string& title)
    : kind(kind),
      video(kind),
      window(
          openWindow(title, size, kind == Kind::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE),
          SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) fail("This machine cannot draw with OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(kind == Kind::Shown ? 1 : 0);
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels{};
    // On dense displays this can be more than the size the window was opened with.
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return pixels;
}

float Window::pointSize() const {
    return kind == Kind::Shown ? pointSizeOf(window.get()) : 0;
}

void Window::present() {
    if (kind == Kind::Shown) {
        SDL_GL_SwapWindow(window.get());
    } else {
        // Hidden windows come here too, and nothing is swapped.
        glFinish();
    }
}

}  // namespace tessaroon
