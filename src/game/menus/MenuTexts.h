#pragma once

#include <array>
#include <string_view>

#include "core/Translated.h"
#include "ui/Text.h"

namespace tessaroon {

/// Words the label in the system language, if the line has that.
inline void translate(Text& label, const Translated& line) {
    label.text = line.textOr(label.text);
}

/// A label of a panel that goes by the stored language index.
template <class Panel>
struct StoredLanguageLabel {
    std::string_view name;
    Handle<Text> Panel::*field;
    std::string_view english;
    std::string_view spanish;

    void word(const Panel& panel) const {
        if (const Handle<Text>& label = panel.*field) {
            label->text = Translated{.en = english, .es = spanish}.byStoredLanguageOr(label->text);
        }
    }
};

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
