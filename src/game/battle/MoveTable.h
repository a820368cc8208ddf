#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/Side.h"
#include "creatures/ZirvanType.h"

namespace tessaroon {

/// How one species shows one move.
struct Presentation {
    std::string state;  ///< Its animation state; empty for none.
    bool lunge;

    bool operator==(const Presentation&) const = default;
};

/// What a move does, and how it sounds and looks.
struct MoveRow {
    enum class Sound { None, Hit1, Punch, Bite, Scratch, Fire, Bubble };
    enum class Extra { None, Flee, FogFlash };

    /// A species with an animation state for the move. All others lunge.
    struct Performer {
        enum class FollowUp { StateOnly, ThenLunge };

        std::string_view species;
        FollowUp followUp = FollowUp::StateOnly;
        std::string_view state{};  ///< Only where it is not named like "kibrevith_vinewhip".
    };

    std::string_view name;
    int power;
    ZirvanType type;
    Sound sound;
    std::vector<Performer> performers{};
    Extra extra = Extra::None;

    Presentation presentation(std::string_view species) const;
};

/// The row of exactly that name for that side, or null.
const MoveRow* findMove(Side side, std::string_view move);
const MoveRow* findTutorialMove(std::string_view move);
/// The rows of both sides.
std::vector<const MoveRow*> allMoves();

/// Every animation state that a species' model needs on that side.
std::set<std::string> moveStates(Side side, std::string_view species);

/// The element pictured on the move's button; None for the default icon.
ZirvanType moveIcon(std::string_view move);

}  // namespace tessaroon
