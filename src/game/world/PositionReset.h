#pragma once

#include <array>

#include "world/PlayerZone.h"

namespace tessaroon {

/// Catches a player who has fallen off the map.
class PositionReset : public PlayerZone {
public:
    enum class Option { None, ReturnSpot };

    Vec3 ResetVector{0};  ///< Where he is put, unless `option` names the return spot.
    Option option = Option::None;

    static void describe(Schema<PositionReset>& schema);

private:
    // On every step, since a position saved during the fall may begin the scene in here.
    void onPlayerStay(Object& player) override;
    void onPlayerEnter(Object& player) override { onPlayerStay(player); }
};

constexpr auto namesOf(PositionReset::Option /*tag*/) {
    return std::array{"None", "ReturnSpot"};
}

}  // namespace tessaroon
