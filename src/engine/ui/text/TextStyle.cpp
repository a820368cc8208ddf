/*
 * Converts a style to pixels with a floor under its sizes, and flattens one into a string for
 * comparison.
 */
#include "ui/text/TextStyle.h"

#include <fmt/core.h>
#include <algorithm>

namespace tessaroon {

TextStyle TextStyle::scaled(float factor, float pointSize) const {
    TextStyle style = *this;
    style.size *= factor;
    style.leastSize *= factor;
    style.outline *= factor;
    if (!seenFromAfar) {
        style.size = std::max(style.size, legiblePoints * pointSize);
        // The size is raised first, so the upper bound cannot lie below the lower one, which
        // std::clamp requires.
        style.leastSize = std::clamp(style.leastSize, legiblePoints * pointSize, style.size);
    }
    return style;
}

std::string TextStyle::key() const {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", size, leastSize, outline, justification,
                       color.r, color.g, color.b, outlineColor.r, outlineColor.g, outlineColor.b,
                       seenFromAfar);
}

}  // namespace tessaroon
