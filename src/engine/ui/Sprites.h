#pragma once

#include <optional>
#include <string>

#include "ui/paint/TextureCache.h"

namespace tessaroon {

class Context;

/// The pictures of the sprites, each rasterised at the size it is shown at.
class Sprites {
public:
    explicit Sprites(Context& shared) : context(shared) {}

    /// Premultiplied, top row first, fit for a box of that many pixels, and valid until `endFrame`.
    /// An unknown name is logged as an error and gives null; a broken file is a ContentError.
    const gl::Texture* texture(const std::string& name, Vec2 pixels, bool seenFromAfar);

    void endFrame() { drawings.endFrame(); }

    /// Fails unless the file of that name is a picture of something. Needs no GL.
    void check(const std::string& name) const;

private:
    std::optional<gl::Texture> rasterise(const std::string& name, glm::ivec2 box,
                                         gl::Filter filter);

    Context& context;
    TextureCache<std::optional<gl::Texture>> drawings;
};

}  // namespace tessaroon
