/*
 * Turns locale codes into the game's languages and applies that to the first locale SDL prefers.
 */
#include "system/Language.h"

#include <SDL_locale.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>

namespace tessaroon {

Language languageOf(std::string_view code) {
    // In the order of the enumeration, so that an unknown code comes out as Other.
    static constexpr std::array<std::string_view, 9> codes{"en", "es", "pt", "ko", "ja",
                                                           "zh", "th", "ru", "vi"};
    // Region and encoding are cut off, so "pt-BR" becomes "pt". A code without a separator stays
    // whole, as substr accepts npos.
    std::string name(code.substr(0, code.find_first_of("-_.")));
    for (char& letter : name) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (name == "c" || name == "posix") return Language::English;
    // The position is the enumerator: "ko" is at 3, Korean, and a code not found gives 9, Other.
    return static_cast<Language>(std::find(codes.begin(), codes.end(), name) - codes.begin());
}

Language deviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(),
                                                                     SDL_free);
    return preferred && preferred->language ? languageOf(preferred->language) : Language::English;
}

}  // namespace tessaroon
