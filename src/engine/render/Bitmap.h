#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <string>
#include <vector>

#include "base/Color.h"

namespace tessaroon {

/// A picture in memory: rows from the top, colours premultiplied by their opacity.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    explicit Bitmap(glm::ivec2 size, Color color = colors::clear);

    /// What GL has drawn into its current target.
    static Bitmap ofDrawn(glm::ivec2 size);
    /// Reads a picture file; throws a std::runtime_error if it cannot.
    static Bitmap load(const std::string& path);

    glm::ivec2 size() const { return extent; }
    const Pixel* data() const { return pixels.data(); }
    Pixel& at(int x, int y) { return pixels[y * extent.x + x]; }
    Pixel at(int x, int y) const { return pixels[y * extent.x + x]; }

    /// Each pixel is the mean of a square of `factor` by `factor`.
    Bitmap shrunk(int factor) const;

    /// Blends another picture over this one. What falls outside is passed over.
    void lay(const Bitmap& picture, glm::ivec2 corner);

    /// Writes a PNG file; throws a std::runtime_error if it cannot.
    void save(const std::string& path) const;

private:
    glm::ivec2 extent;
    std::vector<Pixel> pixels;
};

/// A colour in four bytes.
glm::u8vec4 packed(Color color);

inline Color premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

}  // namespace tessaroon
