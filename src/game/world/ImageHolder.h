#pragma once

#include <string>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

/// What the slots of the healing machine show.
class ImageHolder : public Component {
public:
    Material _mat;  ///< An empty slot.

    static void describe(Schema<ImageHolder>& schema);

    static Material materialOf(const std::string& species) { return {"model:" + species}; }
};

}  // namespace tessaroon
