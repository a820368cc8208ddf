#pragma once

#include <map>
#include <string>

#include "base/Color.h"
#include "scene/Assets.h"

namespace tessaroon {

/// What a material does to a surface.
struct Coat {
    Color color;  ///< Multiplies a model's colours; on a shape it lies behind the picture.
    float glow = 0;
    Sprite picture;
    Node colors;  ///< Other values for a model's colour names.
};

/// Reads each file of content/materials when it is first asked for, and keeps it.
class Materials {
public:
    explicit Materials(Context& context) : context(context) {}

    /// No material is plain white, and `model:NAME` or `face:NAME` is just that picture.
    const Coat& coatOf(const Material& material);

private:
    Coat read(const std::string& name) const;

    Context& context;
    std::map<std::string, Coat> coats;
};

}  // namespace tessaroon
