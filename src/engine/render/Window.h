#pragma once

#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace tessaroon {

/// A window with a current OpenGL ES 3 context. It has to outlive everything that was drawn in it.
class Window {
public:
    enum class Kind {
        Shown,
        Offscreen,  ///< Needs no display.
        Hidden,     ///< On the display that a shown one would open on, and never seen.
    };

    /// Throws a std::runtime_error, worded for the player, if there is no display or no GL.
    Window(Kind kind, glm::ivec2 size, const std::string& title = "Tessaroon");

    /// In pixels.
    glm::ivec2 size() const;
    /// Pixels to a point, or 0 where that is not known. Never known offscreen.
    float pointSize() const;

    /// Shows what was drawn; offscreen, waits until the drawing is complete.
    void present();

private:
    /// Holds SDL's video subsystem open.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Kind kind;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace tessaroon
