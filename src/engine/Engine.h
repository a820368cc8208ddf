#pragma once

#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <vector>

#include "scene/Context.h"

namespace tessaroon {

/// Runs the frames of one context.
class Engine {
public:
    /// Registers the engine's own components with the context.
    explicit Engine(Context& shared);

    /// One frame of logic. It needs neither a window nor a sound device.
    void advance(double realSeconds);

    /// Tells the size of the screen in pixels, and its pixels to a point (0 where not known).
    void resize(glm::ivec2 size, float pointSize);

    /// Draws the world and the display as they are now. Needs a Window.
    void draw();
    /// Goes through drawing them, but draws only with the programs that `draws` lets through, as a
    /// gl::Mesh gate: all that drawing them makes on the way the first time (meshes, programs, the
    /// display's pictures and letters, the driver's code for each way of drawing let through) is
    /// made, and the picture that comes next is as it would be. Needs a Window, and no other gate.
    void drawOnly(std::function<bool(std::size_t program)> draws);

    /// Stand-ins for all that the engine draws, each for a context of its own (see RehearsalStage).
    struct Rehearsals {
        using Jobs = std::vector<std::function<void()>>;
        /// What every first picture of the world and the display draws, in groups that each take
        /// about as long as the dearest of them, the dearest first: side by side, they are all
        /// done about as soon as that one.
        std::vector<Jobs> early;
        Jobs late;
    };
    static Rehearsals rehearsals();

private:
    Context& context;
};

}  // namespace tessaroon
