#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace tessaroon {

/// The distance from one line to the next, in ems.
inline constexpr float lineHeight = 1.25F;

/// Gives the width of a text in ems.
using Measure = std::function<float(std::u32string_view)>;

/// A text broken into lines.
struct Paragraph {
    std::vector<std::u32string> lines;
    float size = 0;  ///< Of an em.
};

/// Breaks a text into lines that fit the box, at the largest size up to `size` that allows it.
/// Only at `leastSize` is a word split, and what still has no room gives way to an ellipsis.
/// `evenLines` spreads the words so that the last line is not left with a stray one.
Paragraph wrapToFit(std::u32string_view text, Vec2 box, float size, float leastSize,
                    const Measure& measure, bool evenLines = false);

/// True for an accent or vowel sign that sits on the character before it.
bool isCombining(char32_t character);

}  // namespace tessaroon
