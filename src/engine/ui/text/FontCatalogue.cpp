/*
 * Has fontconfig sort the installed typefaces by a list of wanted families, and answers questions
 * about them from their descriptions alone. The list is made once, in the constructor, and an
 * index is a place in its order of preference. SDL_ttf is started there too and stopped in the
 * destructor, so fonts opened in between must be closed before the catalogue goes.
 */
#include "ui/text/FontCatalogue.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace tessaroon {

/// The installed typefaces, as fontconfig sorts them by the wish.
struct FontCatalogue::Listed {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                                 FcConfigDestroy};
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted{nullptr, FcFontSetDestroy};
};

FontCatalogue::FontCatalogue(bool chineseForms) : listed(std::make_unique<Listed>()) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wish(FcPatternCreate(),
                                                                       FcPatternDestroy);
    // Chinese and Japanese share characters but draw many of them differently, so just one of the
    // two is wished for.
    for (const char* family : {"Quicksand", "Noto Sans", "Noto Sans Thai",
                               chineseForms ? "Noto Sans CJK SC" : "Noto Sans CJK JP"}) {
        FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcDefaultSubstitute(wish.get());
    FcResult result{};
    // The FcTrue leaves out typefaces that add no character to those before them.
    listed->sorted.reset(FcFontSort(listed->config.get(), wish.get(), FcTrue, nullptr, &result));
    // The destructor does not run after a throw here, so TTF_Init comes last, when nothing after
    // it can fail.
    if (!listed->sorted || TTF_Init() != 0) throw std::runtime_error("No fonts can be used");
}

FontCatalogue::~FontCatalogue() {
    TTF_Quit();
}

int FontCatalogue::count() const {
    return listed->sorted->nfont;
}

FontCatalogue::Entry FontCatalogue::operator[](int index) const {
    // The index is not checked: it must be at least 0 and below the count.
    FcPattern* description = listed->sorted->fonts[index];
    FcChar8* file = nullptr;
    Entry entry;
    FcPatternGetString(description, FC_FILE, 0, &file);
    FcPatternGetInteger(description, FC_INDEX, 0, &entry.index);
    entry.file = reinterpret_cast<const char*>(file);
    return entry;
}

bool FontCatalogue::has(int index, char32_t character) const {
    FcPattern* description = listed->sorted->fonts[index];
    FcBool outlined = FcFalse;
    FcCharSet* characters = nullptr;
    // Bitmap typefaces are turned down, since text is set at many sizes.
    FcPatternGetBool(description, FC_OUTLINE, 0, &outlined);
    FcPatternGetCharSet(description, FC_CHARSET, 0, &characters);
    return outlined == FcTrue && FcCharSetHasChar(characters, character) == FcTrue;
}

}  // namespace tessaroon
