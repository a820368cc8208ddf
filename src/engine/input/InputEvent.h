#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/Math.h"

namespace tessaroon {

struct FingerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    std::int64_t id;  ///< Tells apart the fingers that are down at one time.
    Vec2 pixel;       ///< From the top left.
};

struct KeyEvent {
    std::string name;  ///< "W", "Space", "Left", "Return", "Backspace", "Escape", ...
    bool down;
};

struct TypingEvent {
    std::string text;
};

using InputEvent = std::variant<FingerEvent, KeyEvent, TypingEvent>;

}  // namespace tessaroon
