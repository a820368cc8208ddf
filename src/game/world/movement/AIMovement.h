#pragma once

#include <array>

#include "world/movement/Wandering.h"

namespace tessaroon {

/// A wandering creature that can be pinned to its place or to its height.
class AIMovement : public Wandering {
public:
    /// `No` stays in place but turns and animates; `YOnly` walks at a fixed height.
    enum class T { Yes, No, YOnly };
    friend constexpr auto namesOf(T /*tag*/) { return std::array{"Yes", "No", "YOnly"}; }

    T Moveable = T::Yes;

    static void describe(Schema<AIMovement>& schema);

private:
    void onStart() override;
    void onStep() override;
    void AnimChecker() override;

    float spotY = 0;  ///< The height that `YOnly` keeps.
};

}  // namespace tessaroon
