#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

class Image;

/// Gives each move button the icon of its move's element.
class MoveImageUpdater : public Component {
public:
    std::array<Handle<Image>, 4> icons;

    static void describe(Schema<MoveImageUpdater>& schema);

    void UpdateImageTypes();
};

}  // namespace tessaroon
