#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

/// Spins its object about one of its own axes.
class RotateAxis : public Component {
public:
    enum class Axix { Up, left, right, down, y, x, z };
    friend constexpr auto namesOf(Axix /*tag*/) {
        return std::array{"Up", "left", "right", "down", "y", "x", "z"};
    }

    Axix X = Axix::Up;  ///< The axis.
    float speed = 0;    ///< Degrees a second.

    static void describe(Schema<RotateAxis>& schema);

private:
    void onStep() override;
};

}  // namespace tessaroon
