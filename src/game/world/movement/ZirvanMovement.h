#pragma once

#include <array>
#include <string>

#include "world/movement/Wandering.h"

namespace tessaroon {

/// A wild creature of the sandbox. It wanders, on foot or flying, or else follows a target.
class ZirvanMovement : public Wandering {
public:
    enum class T { None, Fuketh };
    friend constexpr auto namesOf(T /*tag*/) { return std::array{"None", "Fuketh"}; }

    Handle<Transform> P;  ///< What it follows.
    bool follow = false;
    std::string thisName;  ///< Its species.
    T Legend = T::None;    ///< `Fuketh` flies.

    static void describe(Schema<ZirvanMovement>& schema);

private:
    void onEnable() override;
    void onStep() override;
    void showMove() override;
    void pursue();
};

}  // namespace tessaroon
