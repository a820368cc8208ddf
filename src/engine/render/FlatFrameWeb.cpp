#include "render/Renderer.h"

namespace tessaroon {

// The browser's GPU would gain nothing from a picture of the frame's own, only a copy to make.
bool Renderer::drawsFlatFramesApart() {
    return false;
}

}  // namespace tessaroon
