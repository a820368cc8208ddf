#pragma once

#include "render/Window.h"

namespace tessaroon {

/// Comes first among a fixture's bases, so that the window outlives the engine.
template <int Width, int Height>
struct WithWindow {
    static constexpr glm::ivec2 size{Width, Height};
    Window window{Window::Kind::Offscreen, size};
};

}  // namespace tessaroon
