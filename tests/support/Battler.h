#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Driver.h"
#include "support/Contender.h"

namespace tessaroon {

class Player_Story;

/// Fights a story battle by taps, as a sensible player would.
class Battler {
public:
    explicit Battler(Driver& driver) : game(driver) {}

    /// From the first moment of the fade into a battle until the world or the menu is back.
    bool inBattle();

    /// Waits until a command can be given; false if the battle ends first. Throws if it hangs.
    bool awaitTurn();

    /// Taps the button that makes this call, such as "Fight(1)", once it can be pressed.
    void press(const std::string& call);
    /// Opens the bag and taps an item: "Inc(1)", "UseBall(Capsora)".
    void useItem(const std::string& call);
    /// Opens the switch panel, unless it is open, and taps slot 1 to 6.
    void switchTo(int slot);

    /// Spends a turn: on a switch to one better suited, on a potion when health is low, on a ball
    /// for a wanted creature that is weak enough, or else on the best move.
    void takeTurn();
    /// Takes turns until the battle is over; false if it was lost.
    bool fight();

    /// Runs from an unwanted wild creature that has the edge.
    bool cautious = false;
    /// Says of a wild species whether to catch it.
    std::function<bool(const std::string&)> wants = [](const std::string&) { return false; };

private:
    std::optional<std::string> buttonCalling(const std::string& partOfCall);
    /// Every tenth wild battle and every lost one is followed by an advert, which holds the game.
    void sitOutAdvert();
    bool mustSwitch();
    /// The slot of the member with the greatest edge over the enemy, other than the one who fights.
    std::optional<int> bestReserve(const Contender& foe, float leastEdge);
    bool wouldCatch(const Contender& mine, const Contender& foe);
    Player_Story& player();

    Driver& game;
};

}  // namespace tessaroon
