#pragma once

#include <optional>

#include "render/Gl.h"
#include "render/View.h"
#include "render/WorldShader.h"

namespace tessaroon {

/// A picture in which to draw stand-ins, begun as a camera begins its own: cleared, in the solid
/// pass, with the world's uniforms set. Drawing each kind of thing once in every way that it can be
/// drawn has the graphics driver compile what it will need for that, and keep it in its cache, so
/// that a frame need not wait for it. A rehearsal needs a current GL context and leaves nothing in
/// it, so that several can run at once in contexts of their own.
class RehearsalStage {
public:
    /// Into a camera's own picture, or else into the window's.
    explicit RehearsalStage(bool ownPicture = false);

    /// From the origin along +Z, as far as `ahead`.
    const View view;
    static constexpr float ahead = 10;

private:
    std::optional<gl::Framebuffer> picture;
    std::optional<gl::DrawingInto> drawing;
    WorldUniforms uniforms;
};

}  // namespace tessaroon
