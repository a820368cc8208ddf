/*
 * Turns a name and a size in pixels into a texture. `texture` sends a name with a colon and a
 * known model to the Portraits; others come from the cache, which calls `rasterise` to read the
 * SVG and premultiply it. `check` reads and decodes a file in the same way, but stops short of a
 * texture.
 */
#include "ui/Sprites.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/Content.h"
#include "render/Portraits.h"
#include "scene/Context.h"
#include "ui/paint/Surface.h"

namespace tessaroon {

namespace {

/// Small pictures are made to measure, which keeps them crisp. Larger ones go in steps, so that a
/// growing image is not rasterised anew in every frame.
int sideFor(float pixels) {
    constexpr float small = 160;
    constexpr float step = 16;
    constexpr float largest = 2048;
    // So 100.4 becomes 100, while 161 becomes 176. The clamp keeps a size of 0 at one pixel.
    const float side = pixels <= small ? std::round(pixels) : std::ceil(pixels / step) * step;
    return static_cast<int>(std::clamp(side, 1.0F, largest));
}

/// The reader of SVG passes over what it does not understand, so a file cut short is told by its
/// end.
Surface pictureOf(const std::string& file, glm::ivec2 box) {
    const std::string svg = readFile(file);
    Surface picture;
    if (svg.find("</svg>") != std::string::npos) {
        // The stream reads from the string's own memory without copying it, so `svg` has to live
        // until the stream is closed.
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        picture.reset(IMG_LoadSizedSVG_RW(stream, box.x, box.y));
        SDL_RWclose(stream);
    }
    // Reached both when the end tag is missing and when decoding failed, as the picture is null
    // either way.
    if (!picture) Location::in(file).fail("is not a whole SVG picture");
    return picture;
}

}  // namespace

void Sprites::check(const std::string& name) const {
    constexpr glm::ivec2 box{64};
    const std::string& file = context.content().path("sprites", name);
    const Surface picture = pictureOf(file, box);
    const auto* channels = static_cast<const Uint8*>(picture->pixels);
    // If every byte is 0, alpha included, each pixel is fully transparent.
    if (std::count(channels, channels + picture->h * picture->pitch, 0) ==
        picture->h * picture->pitch) {
        Location::in(file).fail("shows nothing");
    }
}

const gl::Texture* Sprites::texture(const std::string& name, Vec2 pixels, bool seenFromAfar) {
    // Without a colon this is `npos`, and adding 1 wraps it to 0. `substr` then gives the whole
    // name instead of throwing, and the test for the colon turns it down.
    const std::size_t colon = name.find(':');
    if (const std::string model = name.substr(colon + 1);
        colon != std::string::npos && context.content().has("models", model)) {
        auto& portraits = context.service<Portraits>();
        return name.starts_with("face:") ? &portraits.face(model) : &portraits.icon(model);
    }

    const glm::ivec2 box{sideFor(pixels.x), sideFor(pixels.y)};
    // The key holds all that the drawing depends on. The name goes last, so that spaces in it
    // cannot be confused with those between the parts.
    const auto& drawing =
        drawings.get(fmt::format("{} {} {} {}", box.x, box.y, seenFromAfar, name), [&] {
            return rasterise(name, box,
                             seenFromAfar ? gl::Filter::LinearMipmaps : gl::Filter::Linear);
        });
    return drawing ? &*drawing : nullptr;
}

std::optional<gl::Texture> Sprites::rasterise(const std::string& name, glm::ivec2 box,
                                              gl::Filter filter) {
    if (!context.content().has("sprites", name)) {
        context.log.error(fmt::format("there is no sprite '{}'", name));
        return std::nullopt;
    }

    const Surface picture = pictureOf(context.content().path("sprites", name), box);
    auto* channels = static_cast<Uint8*>(picture->pixels);
    for (int i = 0; i < picture->h * picture->pitch; ++i) {
        // Alpha is the fourth byte of a pixel, and `i | 3` finds it from any of the other three:
        // for 5 it is 7. A colour of 200 at alpha 128 becomes 100. Alpha itself is skipped, or it
        // would be multiplied by itself.
        if (i % 4 != 3) channels[i] = static_cast<Uint8>(channels[i] * channels[i | 3] / 255);
    }
    return gl::Texture({picture->w, picture->h}, channels, filter, GL_CLAMP_TO_EDGE, true);
}

}  // namespace tessaroon
