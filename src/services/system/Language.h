#pragma once

#include <string_view>

namespace tessaroon {

/// The languages that some text of the game is translated into.
enum class Language {
    English,
    Spanish,
    Portuguese,
    Korean,
    Japanese,
    Chinese,
    Thai,
    Russian,
    Vietnamese,
    Other
};

/// The language of a code such as "es", "pt-BR" or "ko_KR.UTF-8".
Language languageOf(std::string_view code);

/// The language that the device is set to, or English if it is set to none.
Language deviceLanguage();

}  // namespace tessaroon
