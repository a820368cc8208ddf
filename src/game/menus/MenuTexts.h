#pragma once

#include <array>
#include <string_view>

#include "core/Translated.h"

namespace tessaroon {

/// The main menu's lines. Where one has no English, the scene has it.
namespace menuTexts {

struct Sign {
    std::string_view station;
    Translated words;
};

extern const std::array<Sign, 8> signs;
extern const Translated greeting, walkHint, eventNotice;
extern const Translated battle, battleBlurb, world, worldBlurb;
extern const Translated newGame, newGameBlurb, continueGame, continueBlurb;

}  // namespace menuTexts
}  // namespace tessaroon
