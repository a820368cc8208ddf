#pragma once

#include <array>

#include "base/Bounds.h"
#include "base/Math.h"

namespace tessaroon {

/// What one camera sees in one frame.
class View {
public:
    struct Lens {
        float fieldOfView = 60;  ///< From top to bottom.
        float aspect = 1;        ///< Width over height.
        float nearest = 0.1F;
        float range = 90;  ///< Nothing is drawn further from the eye; the haze is complete there.
    };

    View(Vec3 eye, Quat rotation, Lens lens);

    /// False if the box is wholly out of the picture or out of range.
    bool sees(const Bounds& box) const;

    Vec3 eye;
    Quat rotation;
    Lens lens;
    Mat4 worldToClip;

private:
    std::array<Vec4, 5> planes;  ///< The four sides and the near one, facing inwards.
};

}  // namespace tessaroon
