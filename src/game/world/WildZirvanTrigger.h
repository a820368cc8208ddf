#pragma once

#include <string>
#include <vector>

#include "core/Biome.h"
#include "world/PlayerZone.h"

namespace tessaroon {

class MoveList_Story;
class Player_Story;

/// An encounter zone: while the player stands in it, it counts down to the next wild battle and
/// draws the creature for it.
class WildZirvanTrigger : public PlayerZone {
public:
    BiomeType bT = BiomeType::Grass;
    std::vector<std::string> PossibleZirvan;  ///< A species listed twice is twice as likely.
    int lowestPossibleLevel = 0;
    int highestPossibleLevel = 0;  ///< Never drawn itself.

    static void describe(Schema<WildZirvanTrigger>& schema);

private:
    void onWake() override;
    void onPlayerEnter(Object& player) override;
    void onPlayerStay(Object& player) override;
    void onPlayerExit(Object& player) override;
    void validate(Faults& faults) const override;

    Handle<Player_Story> p;
    Handle<MoveList_Story> ml;
};

}  // namespace tessaroon
