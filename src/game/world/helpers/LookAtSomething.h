#pragma once

#include <array>

#include "scene/Component.h"

namespace tessaroon {

/// Keeps its object facing a target while `look` is set.
class LookAtSomething : public Component {
public:
    enum class T { None, YOnly };
    friend constexpr auto namesOf(T /*tag*/) { return std::array{"None", "YOnly"}; }

    Handle<Transform> target;
    bool look = false;
    T LookType = T::None;  ///< With `YOnly` it does not tilt.

    static void describe(Schema<LookAtSomething>& schema);

private:
    void onStep() override;
};

}  // namespace tessaroon
