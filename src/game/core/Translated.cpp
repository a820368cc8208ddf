/*
 * Picks the wording of a line by the system language, or by the language index in the plain store.
 * Both ways end in lineOr or in the caller's fallback, which also replaces a translation that is
 * empty.
 */
#include "core/Translated.h"

#include <array>

#include "Services.h"
#include "core/Platform.h"
#include "core/Prefs.h"
#include "ui/Text.h"

namespace tessaroon {

namespace {

constexpr std::string_view indexKey = "Language";

std::string lineOr(const Translated& line, Language language, std::string_view fallback) {
    // In the order of Language, whose last value is Other.
    const std::array lines{line.en, line.es, line.pt, line.ko, line.ja,
                           line.zh, line.th, line.ru, line.vi, fallback};
    // Other, being last, selects index 9, the fallback itself.
    const std::string_view chosen = lines.at(static_cast<std::size_t>(language));
    return std::string(chosen.empty() ? fallback : chosen);
}

}  // namespace

Language systemLanguage() {
    return services().language;
}

std::string Translated::textOr(std::string_view fallback) const {
    return lineOr(*this, systemLanguage(), fallback);
}

std::string Translated::byStoredLanguageOr(std::string_view fallback) const {
    switch (LanguageIndex::stored()) {
        case LanguageIndex::english:
            return lineOr(*this, Language::English, fallback);
        case LanguageIndex::spanish:
            return lineOr(*this, Language::Spanish, fallback);
        // An index of 0 or russian ends here, so even a line with a Russian text gives the
        // fallback.
        default:
            return std::string(fallback);
    }
}

void translate(Text& label, const Translated& line) {
    // textOr returns a new string, so the label's present text can serve as the fallback while it
    // is being replaced.
    label.text = line.textOr(label.text);
}

int LanguageIndex::stored() {
    return PlainPrefs::getInt(indexKey);
}

// A system language without an index leaves the stored value as it was.
void LanguageIndex::storeSystemLanguage() {
    const Language language = systemLanguage();
    if (language == Language::English) {
        PlainPrefs::setInt(indexKey, english);
    } else if (language == Language::Spanish || language == Language::Portuguese) {
        PlainPrefs::setInt(indexKey, spanish);
    } else if (language == Language::Russian) {
        PlainPrefs::setInt(indexKey, russian);
    }
}

}  // namespace tessaroon
