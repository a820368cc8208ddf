#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

/// Moves its object steadily along one of its own axes.
class Fwd : public Component {
public:
    enum class Aziz { forward, back, right, left };
    friend constexpr auto namesOf(Aziz /*tag*/) {
        return std::array{"forward", "back", "right", "left"};
    }

    Aziz Z = Aziz::forward;  ///< The direction.
    float speed = 0;

    static void describe(Schema<Fwd>& schema);

private:
    void onStep() override;
};

}  // namespace tessaroon
