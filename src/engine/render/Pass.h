#pragma once

#include <array>

#include "base/Color.h"

namespace tessaroon {

/// The stages of a picture, in order. All test depth and cull back faces.
enum class Pass {
    Solid,    ///< Near to far, the dearest pixels last, writing depth. The sky follows it.
    Surface,  ///< Water and shadows. From here on: far to near, no depth written, and colours
              ///< blended as premultiplied by their opacity.
    Clear,    ///< Everything else that can be seen through.
};

/// Clears the current target and puts GL in the state of the solid pass.
void beginPicture(Color background);
/// The same for a picture that tests no depth: the depth buffer keeps what it holds, which spares
/// writing all of it once more.
void beginFlatPicture(Color background);
void beginPass(Pass pass);
/// Leaves GL ready for flat drawing: no depth test, no culling, premultiplied blending.
void endPicture();

/// Puts back, when it ends, the state that drawing another picture in between has changed.
class Interlude {
public:
    Interlude();
    Interlude(const Interlude&) = delete;
    Interlude& operator=(const Interlude&) = delete;
    ~Interlude();

private:
    std::array<bool, 4> switches{};
    int writesDepth = 0;
    int uniformBuffer = 0;
};

}  // namespace tessaroon
