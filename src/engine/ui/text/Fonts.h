#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/paint/Mask.h"

namespace tessaroon {

class FontCatalogue;

/// Measures and draws single lines in any script. Each character is set in the first typeface that
/// has it, and a typeface is opened when it is first needed. What no typeface has is left out.
class Fonts {
public:
    explicit Fonts(bool chineseForms = false);
    ~Fonts();

    /// In ems.
    float width(std::u32string_view line);

    /// The line at `size` pixels to the em with `margin` pixels to spare on every side. Capital
    /// letters are centred between the top and the bottom.
    Mask draw(std::u32string_view line, float size, int margin);

private:
    class Face;
    struct Run;

    std::vector<Run> runsOf(std::u32string_view line);
    Face* faceFor(char32_t character);

    std::unique_ptr<FontCatalogue> catalogue;
    std::vector<std::unique_ptr<Face>> faces;  ///< In order of preference.
    std::unordered_map<char32_t, Face*> chosen;
};

}  // namespace tessaroon
