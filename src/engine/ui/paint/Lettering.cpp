/*
 * Sets a text as a coloured picture. Wrapping settles the size, which the lines, the outline and
 * the margin then follow. Each line is drawn as a mask of its own, the masks are stacked into one,
 * and a thicker copy of that becomes the outline. Colours come last, so the steps before work on
 * coverage alone.
 */
#include "ui/paint/Lettering.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include "ui/text/Utf8.h"
#include "ui/text/Wrapping.h"

namespace tessaroon {

namespace {

/// More than any box can show, and few enough to set within a frame or two.
constexpr std::size_t mostCharacters = 3000;

/// In pixels.
constexpr float longestSide = 4000;
constexpr float smallestEm = 4;
constexpr float largestEm = 600;
constexpr float thickestOutline = 48;

/// Stacks the pictures of lines, which overlap where they have room for accents.
Mask stack(const std::vector<Mask>& lines, float spacing, float justification) {
    // Rounds from the first line each time, so errors do not add up: a spacing of 20.4 puts lines
    // at 0, 20, 41 and 61.
    const auto topOf = [spacing](std::size_t line) {
        return static_cast<int>(std::lround(spacing * static_cast<float>(line)));
    };
    int width = 1;
    for (const Mask& line : lines) width = std::max(width, line.width);

    // Needs at least one line, and lines of equal height, since the height of the first serves for
    // the last.
    Mask all(width, topOf(lines.size() - 1) + lines.front().height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Mask& line = lines[i];
        const auto left = static_cast<int>(static_cast<float>(width - line.width) * justification);
        const int top = topOf(i);
        for (int y = 0; y < line.height; ++y) {
            for (int x = 0; x < line.width; ++x) all.raise(left + x, top + y, line.at(x, y));
        }
    }
    return all;
}

gl::Texture colorIn(const Mask& letters, const Mask& outline, const TextStyle& style) {
    const Vec4 inner = style.color.withAlpha(1).channels();
    const Vec4 outer = style.outlineColor.withAlpha(1).channels();
    std::vector<glm::u8vec4> pixels(letters.coverage.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float ink = letters.coverage[i];
        // The outline shows only where the ink leaves room: ink 200 on outline 255 gives an edge
        // of 55, so the alpha comes to 255 and cannot overflow.
        const float edge = std::max(0.0F, static_cast<float>(outline.coverage[i]) - ink);
        pixels[i] = inner * ink + outer * edge;
    }
    return {{letters.width, letters.height},
            pixels.data(),
            style.seenFromAfar ? gl::Filter::LinearMipmaps : gl::Filter::Linear,
            GL_CLAMP_TO_EDGE,
            true};
}

}  // namespace

Inscription Lettering::inscribe(std::string_view text, Vec2 box, const TextStyle& style) {
    const float size = std::clamp(style.size, smallestEm, largestEm);
    Paragraph paragraph = wrapToFit(
        decodeUtf8(text).substr(0, mostCharacters), glm::min(box, longestSide), size,
        std::clamp(style.leastSize, smallestEm, size),
        [this](std::u32string_view line) { return fonts.width(line); },
        style.justification == TextStyle::centered);
    if (paragraph.lines.empty()) paragraph.lines.emplace_back();

    // Shrinks with the letters: an outline of 6 at size 40 becomes 3 when the text is set at 20.
    const float outline = std::clamp(style.outline * paragraph.size / size, 0.0F, thickestOutline);
    // Growing drops what falls outside the mask, so the margin exceeds its reach: an outline of
    // 2.5 reaches 3 pixels and gets 4.
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    std::vector<Mask> lines;
    for (const auto& line : paragraph.lines) {
        lines.push_back(fonts.draw(line, paragraph.size, margin));
    }

    const float spacing = paragraph.size * lineHeight;
    const Mask letters = stack(lines, spacing, style.justification);
    return {colorIn(letters, outline > 0 ? letters.grown(outline) : letters, style),
            {letters.width - 2 * margin, spacing * static_cast<float>(lines.size())},
            paragraph.size};
}

}  // namespace tessaroon
