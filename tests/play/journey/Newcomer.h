#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "support/NewPlayerTest.h"

namespace tessaroon {

class Player_Story;

/// A sensible new player of the story. He may look at anything, but acts only by stick, look and
/// taps. Every errand is passed over if it is done already, so a stretch can be travelled twice.
class Newcomer : public NewPlayerTest {
public:
    struct Step {
        void (Newcomer::*errand)(const std::string&);
        std::string name{};
    };

    // The errands. Each is given the name of an object, unless it says otherwise.
    /// Meets every trainer of the main way, in the scene's order, up to that one.
    void fightUpTo(const std::string& trainer);
    /// Stays in the nearest grass where that species lives until he has it, or tires of it.
    void hunt(const std::string& species);
    /// Lets that species lead from now on; given none, the starter.
    void favour(const std::string& species);
    void goThrough(const std::string& door);
    void leaveRoom(const std::string& /*none*/);
    void leaveScene(const std::string& exit);
    /// Hears out someone who then leaves.
    void meet(const std::string& person);
    void heal(const std::string& area);
    void shop(const std::string& area);
    /// Swaps the weakest of the party for stronger ones from storage.
    void useStorage(const std::string& area);
    /// At the nearest station, if the starter is ready.
    void evolve(const std::string& /*none*/);
    void restartGame(const std::string& /*none*/);

protected:
    struct Tally {
        double seconds = 0;  ///< Of game time.
        int wildBattles = 0;
        int trainerBattles = 0;
        int losses = 0;
        int creaturesStored = 0;
    };

    /// From an empty save to the first steps in the story.
    void setOut(const std::string& starter);
    /// Runs one scene's errands, again from the last centre after a loss or a retreat.
    void travel(std::span<const Step> steps);
    Tally tally();

    /// Trainers that he meets only if they call him over.
    std::vector<std::string> offTheWay;

private:
    // Thrown to end whatever errand he is on.
    struct Defeat {};
    struct Retreat {};  ///< The starter has fainted, and no door lies between him and a centre.

    /// Deals with battles, speeches and pop-ups until he is free to walk.
    void settle();
    void fight();
    /// Walks towards an object, however often he is held up, until that has had its effect.
    void walkUntil(const std::string& path, const std::function<bool()>& done);
    void pass(const std::string& doorPath);
    void enter(const std::string& area, const std::string& roomSpot);
    void chooseLead();
    /// From the display's own store, once he has seen potions at a mart.
    void orderPotions();
    void takeFromStorage(const std::string& species, int slot);
    void buyPotions(const std::string& shop);
    /// Buys until he has that many, or is out of gold.
    void stockUp(const std::string& call, const std::string& item, int count);

    // On the menu's island.
    void awaitMenu();
    /// Enough to evolve, by way of the pause screen and the gem's adverts.
    void fetchDiamonds();
    void watchForDiamonds();
    void continueStory();

    using Filter = std::function<bool(const FoundObject&)>;
    std::string nearest(const std::string& component, const Filter& suits);
    std::string counterFor(const std::string& message);
    Player_Story& player();
    std::vector<std::string> collection();
    int potionsHeld();

    Tally counted;
    std::string quarry;
    std::string favourite;
    bool knowsPotions = false;
    bool canRetreat = false;
};

}  // namespace tessaroon
