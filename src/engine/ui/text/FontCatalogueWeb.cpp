#include <SDL_ttf.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "ui/text/FontCatalogue.h"

namespace tessaroon {

namespace {

/// The site's typefaces, cut down to the characters of the game's content, in order of preference.
constexpr std::array families{"/fonts/Quicksand-Bold.ttf", "/fonts/NotoSans-Bold.ttf",
                              "/fonts/NotoSansThai-Bold.ttf"};
constexpr const char* japaneseForms = "/fonts/NotoSansCJKjp-Bold.otf";
constexpr const char* chineseForms = "/fonts/NotoSansCJKsc-Bold.otf";

/// Small, since the fonts are opened here only to ask what they hold.
constexpr int askingSize = 8;

}  // namespace

/// Every typeface, open, since a browser has no catalogue of what a file holds.
struct FontCatalogue::Listed {
    struct Font {
        std::string file;
        std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> opened;
    };
    std::vector<Font> fonts;
};

FontCatalogue::FontCatalogue(bool chinese) : listed(std::make_unique<Listed>()) {
    if (TTF_Init() != 0) throw std::runtime_error("No fonts can be used");
    std::vector<std::string> files(families.begin(), families.end());
    files.emplace_back(chinese ? chineseForms : japaneseForms);
    for (std::string& file : files) {
        TTF_Font* font = TTF_OpenFont(file.c_str(), askingSize);
        if (font) listed->fonts.push_back({std::move(file), {font, TTF_CloseFont}});
    }
    if (listed->fonts.empty()) {
        TTF_Quit();
        throw std::runtime_error("No fonts can be used");
    }
}

FontCatalogue::~FontCatalogue() {
    listed.reset();
    TTF_Quit();
}

int FontCatalogue::count() const {
    return static_cast<int>(listed->fonts.size());
}

FontCatalogue::Entry FontCatalogue::operator[](int index) const {
    return {listed->fonts.at(index).file, 0};
}

bool FontCatalogue::has(int index, char32_t character) const {
    return TTF_GlyphIsProvided32(listed->fonts.at(index).opened.get(), character) != 0;
}

}  // namespace tessaroon
