/*
 * Holds pictures as rows of 8-bit RGBA from the top down, with colours multiplied by their alpha.
 * Loading and filling multiply, saving divides again, and shrunk() and lay() rely on it: averages
 * and overlays then need no weighting of the colours. Sums are done in ints, since bytes would
 * overflow.
 */
#include "render/Bitmap.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/ext/vector_int4.hpp>
#include <memory>
#include <stdexcept>

namespace tessaroon {

glm::u8vec4 packed(Color color) {
    // Adding a half rounds to the nearest: 0.5 becomes 128, and 1 is still 255.
    return {glm::clamp(color.channels(), 0.0F, 1.0F) * 255.0F + 0.5F};
}

Bitmap::Bitmap(glm::ivec2 size, Color color)
    : extent(size),
      pixels(static_cast<std::size_t>(size.x) * size.y, packed(premultiplied(color))) {}

Bitmap Bitmap::ofDrawn(glm::ivec2 size) {
    Bitmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first. The middle row of an odd height stays where it is.
    for (int y = 0; y < size.y / 2; ++y) {
        Pixel* row = &picture.at(0, y);
        std::swap_ranges(row, row + size.x, &picture.at(0, size.y - 1 - y));
    }
    return picture;
}

Bitmap Bitmap::load(const std::string& path) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> read(IMG_Load(path.c_str()),
                                                                    SDL_FreeSurface);
    // A failed read passes on as null, so one check covers both calls.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    Bitmap picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are found by it and not by the
        // width.
        const auto* row = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const Pixel pixel = row[x];
            picture.at(x, y) = Pixel(glm::ivec3(pixel) * +pixel.a / 255, pixel.a);
        }
    }
    return picture;
}

Bitmap Bitmap::shrunk(int factor) const {
    // Whole blocks count: 10 pixels shrunk by 4 give 2, and the last two are left out.
    Bitmap small(extent / factor);
    for (int y = 0; y < small.extent.y; ++y) {
        for (int x = 0; x < small.extent.x; ++x) {
            glm::ivec4 sum{0};
            for (int row = 0; row < factor; ++row) {
                for (int column = 0; column < factor; ++column) {
                    sum += at(x * factor + column, y * factor + row);
                }
            }
            small.at(x, y) = sum / (factor * factor);
        }
    }
    return small;
}

void Bitmap::lay(const Bitmap& picture, glm::ivec2 corner) {
    const glm::ivec2 end = glm::min(corner + picture.extent, extent);
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x) {
            const glm::ivec4 over = picture.at(x - corner.x, y - corner.y);
            // What lies below shows through by the rest of the alpha: 100 at alpha 128 over 200
            // gives 100 + 99 = 199.
            at(x, y) = glm::min(over + glm::ivec4(at(x, y)) * (255 - over.a) / 255, 255);
        }
    }
}

void Bitmap::save(const std::string& path) const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // PNG stores colours that are not multiplied. Alpha 0 is skipped, as it cannot be divided
        // by.
        if (pixel.a > 0) pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / +pixel.a, 255), pixel.a);
    }
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), extent.x, extent.y, 32, extent.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Encoded in memory, because SDL_image does not notice when a write to a file fails.
    constexpr std::size_t headerRoom = 1024;
    std::string png(2 * pixels.size() * sizeof(Pixel) + headerRoom, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 keeps the stream open for SDL_RWtell, which gives the length of the picture. Flushing
    // brings out write errors before the check.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0 ||
        !std::ofstream(path, std::ios::binary)
             .write(png.data(), SDL_RWtell(stream.get()))
             .flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace tessaroon
