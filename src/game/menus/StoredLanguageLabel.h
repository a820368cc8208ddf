#pragma once

#include <string_view>

#include "core/Translated.h"
#include "ui/Text.h"

namespace tessaroon {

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

}  // namespace tessaroon
