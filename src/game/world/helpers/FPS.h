#pragma once

#include "scene/Component.h"

namespace tessaroon {

class Text;

/// Shows the frame rate in its text.
class FPS : public Component {
private:
    void onStart() override;
    void onFrame() override;

    Handle<Text> label;
    float deltaTime = 0;  ///< The smoothed length of a frame.
};

}  // namespace tessaroon
