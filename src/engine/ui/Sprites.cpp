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
    const float side = pixels <= small ? std::round(pixels) : std::ceil(pixels / step) * step;
    return static_cast<int>(std::clamp(side, 1.0F, largest));
}

}  // namespace

const gl::Texture* Sprites::texture(const std::string& name, Vec2 pixels, bool seenFromAfar) {
    const std::size_t colon = name.find(':');
    if (const std::string model = name.substr(colon + 1);
        colon != std::string::npos && context.content().has("models", model)) {
        auto& portraits = context.service<Portraits>();
        return name.starts_with("face:") ? &portraits.face(model) : &portraits.icon(model);
    }

    const glm::ivec2 box{sideFor(pixels.x), sideFor(pixels.y)};
    const auto& drawing =
        drawings.get(fmt::format("{} {} {} {}", box.x, box.y, seenFromAfar, name), [&] {
            return rasterise(name, box,
                             seenFromAfar ? gl::Filter::LinearMipmaps : gl::Filter::Linear);
        });
    return drawing ? &*drawing : nullptr;
}

std::optional<gl::Texture> Sprites::rasterise(const std::string& name, glm::ivec2 box,
                                              gl::Filter filter) {
    Surface picture;
    if (context.content().has("sprites", name)) {
        const std::string svg = readFile(context.content().path("sprites", name));
        if (SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
            picture.reset(IMG_LoadSizedSVG_RW(stream, box.x, box.y));
            SDL_RWclose(stream);
        }
    }
    if (!picture) {
        context.log.error(fmt::format("the sprite '{}' cannot be drawn", name));
        return std::nullopt;
    }

    auto* channels = static_cast<Uint8*>(picture->pixels);
    for (int i = 0; i < picture->h * picture->pitch; ++i) {
        if (i % 4 != 3) channels[i] = static_cast<Uint8>(channels[i] * channels[i | 3] / 255);
    }
    return gl::Texture({picture->w, picture->h}, channels, filter);
}

}  // namespace tessaroon
