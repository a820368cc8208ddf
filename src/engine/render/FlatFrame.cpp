#include "render/Renderer.h"

namespace tessaroon {

// Without a GPU, drawing into a target with no depth buffer costs much less where a polygon covers
// whole tiles of the picture, as the layers of a flat screen do: the driver then drops all that was
// drawn under it. The window has one, so a frame without a world is drawn into a picture of its
// own, where the driver can make it of the window's kind of pixels (see gl::FlatPicture).
bool Renderer::drawsFlatFramesApart() {
    static const bool apart = gl::offers("GL_EXT_texture_format_BGRA8888");
    return apart;
}

}  // namespace tessaroon
