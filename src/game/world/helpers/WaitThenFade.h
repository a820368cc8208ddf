#pragma once

#include <vector>

#include "scene/Component.h"

namespace tessaroon {

class Image;

/// Each time it is enabled, hides its images and fades them in after a wait.
class WaitThenFade : public Component {
public:
    std::vector<Handle<Image>> imgs;
    float secs = 0;

    static void describe(Schema<WaitThenFade>& schema);

private:
    void onEnable() override;
    Routine reveal();
};

}  // namespace tessaroon
