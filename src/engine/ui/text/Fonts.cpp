#include "ui/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/paint/Surface.h"
#include "ui/text/FontCatalogue.h"
#include "ui/text/Utf8.h"
#include "ui/text/Wrapping.h"

namespace tessaroon {

namespace {

/// Glyphs are unhinted, so a width measured at this size holds for every other.
constexpr int measuringSize = 64;

/// A font's size is a whole number of points. At this many dots per inch a point is a quarter
/// pixel.
constexpr unsigned resolution = 18;
constexpr float pointsPerPixel = 72.0F / resolution;

/// In ems: room for Thai and Vietnamese stacks of accents, and the height of a capital letter.
constexpr float pictureHeight = 1.7F;
constexpr float capitalHeight = 0.7F;

template <auto destroy>
struct Destroy {
    void operator()(auto* handle) const { destroy(handle); }
};

bool isControl(char32_t character) {
    return character < U' ';
}

}  // namespace

/// One typeface, whose file stays closed until it is used.
class Fonts::Face {
public:
    Face(const FontCatalogue& catalogue, int index) : catalogue(catalogue), index(index) {}

    bool has(char32_t character) { return catalogue.has(index, character) && open(); }

    /// In pixels.
    int width(const std::string& text, float size) {
        int pixels = 0;
        TTF_SizeUTF8(at(size), text.c_str(), &pixels, nullptr);
        return pixels;
    }

    /// Adds the text to the mask and returns its width.
    int draw(const std::string& text, float size, Mask& mask, int left, int baseline) {
        const Surface glyphs(TTF_RenderUTF8_Shaded(at(size), text.c_str(), {}, {}));
        if (!glyphs) return 0;
        const int top = baseline - TTF_FontAscent(font.get()) - overhang(*glyphs);
        for (int y = 0; y < glyphs->h; ++y) {
            const auto* row = static_cast<const Uint8*>(glyphs->pixels) +
                              static_cast<std::ptrdiff_t>(y) * glyphs->pitch;
            for (int x = 0; x < glyphs->w; ++x) mask.raise(left + x, top + y, row[x]);
        }
        return glyphs->w;
    }

private:
    bool open() {
        if (font) return true;
        const FontCatalogue::Entry entry = catalogue[index];
        font.reset(TTF_OpenFontIndex(entry.file.c_str(), measuringSize, entry.index));
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        return font != nullptr;
    }

    TTF_Font* at(float size) {
        const auto wanted = static_cast<int>(size * pointsPerPixel);
        if (wanted != points) TTF_SetFontSizeDPI(font.get(), wanted, resolution, resolution);
        points = wanted;
        return font.get();
    }

    /// Accents that rise above the typeface's ascent make the picture taller at the top.
    int overhang(const SDL_Surface& glyphs) const {
        return std::max(0, glyphs.h - TTF_FontHeight(font.get()) - 1);
    }

    const FontCatalogue& catalogue;
    int index;
    std::unique_ptr<TTF_Font, Destroy<TTF_CloseFont>> font;
    int points = 0;
};

/// A stretch of a line that is set in one typeface.
struct Fonts::Run {
    Face* face;
    std::string text;
};

Fonts::Fonts(bool chineseForms) : catalogue(std::make_unique<FontCatalogue>(chineseForms)) {
    for (int i = 0; i < catalogue->count(); ++i)
        faces.push_back(std::make_unique<Face>(*catalogue, i));
}

Fonts::~Fonts() = default;

float Fonts::width(std::u32string_view line) {
    int pixels = 0;
    for (const Run& run : runsOf(line)) pixels += run.face->width(run.text, measuringSize);
    return static_cast<float>(pixels) / measuringSize;
}

Mask Fonts::draw(std::u32string_view line, float size, int margin) {
    const std::vector<Run> runs = runsOf(line);
    int length = 0;
    for (const Run& run : runs) length += run.face->width(run.text, size);

    Mask mask(length + 2 * margin, static_cast<int>(size * pictureHeight) + 2 * margin);
    const auto baseline =
        static_cast<int>(std::lround((static_cast<float>(mask.height) + size * capitalHeight) / 2));
    int left = margin;
    for (const Run& run : runs) left += run.face->draw(run.text, size, mask, left, baseline);
    return mask;
}

std::vector<Fonts::Run> Fonts::runsOf(std::u32string_view line) {
    std::vector<Run> runs;
    for (const char32_t character : line) {
        const bool staysInRun =
            isCombining(character) && !runs.empty() && runs.back().face->has(character);
        Face* face = staysInRun ? runs.back().face : faceFor(character);
        if (face == nullptr) continue;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text += encodeUtf8({&character, 1});
    }
    return runs;
}

Fonts::Face* Fonts::faceFor(char32_t character) {
    const auto [entry, isNew] = chosen.try_emplace(character, nullptr);
    if (isNew && !isControl(character)) {
        const auto found = std::find_if(faces.begin(), faces.end(),
                                        [character](auto& face) { return face->has(character); });
        if (found != faces.end()) entry->second = found->get();
    }
    return entry->second;
}

}  // namespace tessaroon
