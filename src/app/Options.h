#pragma once

#include <glm/ext/vector_int2.hpp>
#include <string>

#include "Game.h"

namespace tessaroon {

/// The content folder that lies beside the running program.
std::string defaultContentFolder();

/// What the command line says to both programs.
struct Options {
    GameOptions game{.contentFolder = defaultContentFolder()};
    glm::ivec2 size{1280, 720};
    float pointSize = 0;  ///< Pixels to a point, for a program with no screen to ask.
};

}  // namespace tessaroon
