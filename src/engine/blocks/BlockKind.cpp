#include "blocks/BlockKind.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Content.h"
#include "blocks/BlockNoise.h"

namespace tessaroon {

namespace {

/// Digit 5 is the colour itself. Lower ones are darker and cooler, higher ones lighter and warmer.
Vec4 shadeOf(Color color, char digit) {
    const auto steps = static_cast<float>(digit - '5');
    if (steps > 0) return color.channels() + steps * Vec4{0.055F, 0.05F, 0.025F, 0};
    return color.channels() * (1.0F + steps * Vec4{0.075F, 0.062F, 0.04F, 0});
}

/// The recipe's character for a pixel. Short rows, and few rows, repeat.
char symbolAt(const Node& recipe, int x, int y) {
    const auto& rows = recipe["rows"].items();
    if (!rows.empty()) {
        const Node& row = rows[y % rows.size()];
        if (row.text().empty()) row.fail("a row of pixels is empty");
        const char symbol = row.text()[x % row.text().size()];
        if (symbol != '?') return symbol;
    }
    const std::string choices = recipe["noise"].textOr("5");
    const Vec2 grain = recipe["grain"] ? recipe["grain"].vec2() : Vec2{1};
    if (choices.empty() || grain.x < 1 || grain.y < 1) recipe.fail("the noise has nothing to draw");
    return choices[BlockNoise(3).pick(x / static_cast<int>(grain.x), y / static_cast<int>(grain.y),
                                      choices.size())];
}

}  // namespace

BlockTexel toTexel(Vec4 channels) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255);
    };
    return {byte(channels.x), byte(channels.y), byte(channels.z), byte(channels.w)};
}

BlockTexture paintBlockTexture(const Node& recipe, Color color, Content& content) {
    const int zoom = std::max(1, recipe["zoom"].integerOr(1));
    const auto colorOf = [&](char symbol) {
        if (symbol >= '0' && symbol <= '9') return shadeOf(color, symbol);
        if (symbol == '.') return color.withAlpha(0).channels();
        const Node& named = recipe["colors"][std::string(1, symbol)];
        if (!named) recipe.fail(fmt::format("the pixel '{}' is not among the colors", symbol));
        return content.color(named).channels();
    };
    BlockTexture texture;
    for (int y = 0; y < blockTextureSize; ++y) {
        for (int x = 0; x < blockTextureSize; ++x) {
            texture[y * blockTextureSize + x] =
                toTexel(colorOf(symbolAt(recipe, x / zoom, y / zoom)));
        }
    }
    return texture;
}

}  // namespace tessaroon
