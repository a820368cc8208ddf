#pragma once

#include <string>
#include <string_view>

#include "system/Language.h"

namespace tessaroon {

class Text;

Language systemLanguage();

/// One line in the languages that it has: `Translated{.en = "Hello", .es = "Hola"}.text()`.
/// It only views the strings that it is given.
struct Translated {
    std::string_view en, es, pt, ko, ja, zh, th, ru, vi;

    /// In the system language, or else in English.
    std::string text() const { return textOr(en); }
    /// In the system language, or else `fallback`, such as the text that the scene set.
    std::string textOr(std::string_view fallback) const;
    /// In English or Spanish as the stored language index says, or else `fallback`.
    std::string byStoredLanguageOr(std::string_view fallback) const;
};

/// Words the label in the system language, if the line has that.
void translate(Text& label, const Translated& line);

/// The values of the stored "Language", which a few panels go by.
struct LanguageIndex {
    static constexpr int english = 1;
    static constexpr int spanish = 2;  ///< Portuguese too.
    static constexpr int russian = 4;

    /// 0 until one has been stored.
    static int stored();
    /// Stores the system language's index, if it has one.
    static void storeSystemLanguage();
};

}  // namespace tessaroon
