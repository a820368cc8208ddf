#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "Driver.h"
#include "base/Bounds.h"

namespace tessaroon {

/// Something that must never happen, however the game is played.
class Foul : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Watches every frame of a driver for as long as it lives, and throws a Foul out of the command
/// that is running when the game breaks a rule.
class Referee {
public:
    explicit Referee(Driver& driver);
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    ~Referee();

    /// A state has begun that will be a foul if it lasts.
    bool suspicious() const { return !lasted.empty(); }

private:
    void watchFrame();
    void checkCounters();
    void checkParty();
    void checkFooting();
    void checkFreedom();
    void checkBattle();
    void checkPicture();
    void checkWayOut();
    /// Counts the seconds for which a state holds without a break.
    void allow(const std::string& state, bool holds, int seconds);

    Driver& game;
    int frames = 0;
    int loads = 0;
    std::map<std::string, int> lasted;
    Bounds roamed = Bounds::none();
    bool cutOff = false;
};

}  // namespace tessaroon
