#pragma once

#include <optional>
#include <string>

#include "Driver.h"

namespace tessaroon {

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

    /// Spends a turn: on a forced switch, on a potion when health is low, or on the best move.
    void takeTurn();
    /// Takes turns until the battle is over; false if it was lost.
    bool fight();

private:
    std::optional<std::string> buttonCalling(const std::string& partOfCall);
    /// Every tenth wild battle and every lost one is followed by an advert, which holds the game.
    void sitOutAdvert();
    bool mustSwitch();
    /// 1 to 4: the strongest potion that the player has, if he needs one.
    std::optional<int> potionToUse();
    int bestMove();

    Driver& game;
};

}  // namespace tessaroon
