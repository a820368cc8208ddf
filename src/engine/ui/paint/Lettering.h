#pragma once

#include <string_view>

#include "render/Gl.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextStyle.h"

namespace tessaroon {

/// A text as a picture.
struct Inscription {
    gl::Texture texture;
    Vec2 extent;  ///< In pixels, of the lines in the middle of the picture.
    float size;   ///< Of an em in pixels, as set: less than was asked for where it shrank to fit.
};

/// Turns texts into pictures.
class Lettering {
public:
    explicit Lettering(bool chineseForms) : fonts(chineseForms) {}

    /// The box and the style are in pixels.
    Inscription inscribe(std::string_view text, Vec2 box, const TextStyle& style);

private:
    Fonts fonts;
};

}  // namespace tessaroon
