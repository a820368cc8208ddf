#pragma once

#include <string>

#include "support/PlayTest.h"

namespace tessaroon {

/// A play test that takes a new player through his first minutes by stick, look, taps and typing.
class NewPlayerTest : public PlayTest {
protected:
    /// From an empty save to the main menu, with no advert left on the screen.
    void playBootAndTutorial(const std::string& starter);

    // The same in steps, each of which begins where the one before has ended.
    void playBoot(const std::string& playerName);
    void chooseStarter(const std::string& starter);
    /// Ends when the class has been dismissed.
    void sitThroughClass();
    /// Ends when the moves are open and can be used.
    void meetRival();
    /// False if the battle is lost; the revive is then on offer.
    bool fightRival();
    void revive();
    void collectRewards();

    /// Of the active object with that name.
    std::string pathOf(const std::string& name);
    void closeAdvert();
};

}  // namespace tessaroon
