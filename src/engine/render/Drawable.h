#pragma once

#include "base/Bounds.h"
#include "render/View.h"
#include "scene/Component.h"

namespace tessaroon {

/// The stages of a picture, in order. All test depth and cull back faces.
enum class Pass {
    Solid,    ///< Near to far, writing depth. The sky follows it.
    Surface,  ///< Water and shadows. From here on: far to near, no depth written, and colours
              ///< blended as premultiplied by their opacity.
    Clear,    ///< Everything else that can be seen through.
};

/// A component that the cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// In the world. It is drawn only by views that see this box.
    virtual Bounds bounds() = 0;

    /// Called in every pass, with the view's uniforms in place (see worldProgram). Whatever it
    /// changes of the pass's depth, cull and blend state it puts back.
    virtual void draw(const View& view, Pass pass) = 0;

protected:
    // An override has to call these.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tessaroon
