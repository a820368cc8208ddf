#include "ui/Sprites.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <glm/common.hpp>

#include "base/Content.h"
#include "scene/Context.h"
#include "ui/paint/Surface.h"

namespace tessaroon {

namespace {

// In pixels. Sizes go in steps, so that a growing image is not rasterised anew in every frame.
constexpr float sizeStep = 4;
constexpr float largest = 2048;

}  // namespace

const gl::Texture* Sprites::texture(const std::string& name, Vec2 pixels) {
    const glm::ivec2 box = glm::clamp(glm::ceil(pixels / sizeStep) * sizeStep, sizeStep, largest);
    const auto& drawing = drawings.get(fmt::format("{} {} {}", box.x, box.y, name),
                                       [&] { return rasterise(name, box); });
    return drawing ? &*drawing : nullptr;
}

std::optional<gl::Texture> Sprites::rasterise(const std::string& name, glm::ivec2 box) {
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
    return gl::Texture({picture->w, picture->h}, channels);
}

}  // namespace tessaroon
