#pragma once

#include <string>

#include "ui/Anchor.h"
#include "ui/Graphic.h"

namespace tessaroon {

/// Shows a text in its object's area, wrapping and shrinking it until it fits.
class Text : public Graphic {
public:
    std::string text;
    float size = 28;
    float leastSize = 12;  ///< It shrinks no further, but ends in an ellipsis.
    Anchor align = Anchor::Center;
    float outline = 0;
    Color outlineColor = colors::black;
    Color plate = colors::clear;  ///< A rounded backing that hugs the text, and goes when it does.
    bool caret = false;           ///< Set by an input field while it is being typed in.

    static void describe(Schema<Text>& schema);

    /// True if there is something to read.
    bool isShown() const;

    void paint(Painter& painter, const Placement& placement) override;

    /// Of an em in units, as it was last drawn: less than `size` where it shrank to fit.
    float drawnSize() const { return drawn; }

private:
    float drawn = 0;
};

}  // namespace tessaroon
