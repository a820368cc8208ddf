#pragma once

#include <string_view>

#include "core/Audio_Story.h"
#include "core/Translated.h"
#include "story/Tutorial.h"
#include "story/TutorialUI.h"

namespace tessaroon {

/// One of the three creatures on the professor's table, and the fields that present it.
struct Starter {
    std::string_view species;
    std::string_view beatenBy;  ///< What the rival takes.
    std::string_view move;      ///< Its only one in the rival battle.
    Translated element;
    Handle<Object> Tutorial::*preview;
    Material Tutorial::*backdrop;
    Sprite TutorialUI::*icon;
    Sprite TutorialUI::*portrait;
    SoundClip Audio_Story::*cry;
};

/// Null for any other species.
const Starter* findStarter(std::string_view species);

}  // namespace tessaroon
