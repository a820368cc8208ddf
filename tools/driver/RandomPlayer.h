#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Random.h"
#include "input/InputEvent.h"
#include "scene/Handle.h"

namespace tessaroon {

class Driver;
class Object;

/// Plays by chance and with no manners: double taps, two fingers at once, fingers that rest on a
/// button, touches anywhere, keys and typing. In between it walks to doors, people and triggers, so
/// that it gets everywhere. The same seed on the same game does the same things.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, std::uint64_t seed) : game(driver), random(seed) {}

    /// Does one thing, which takes from a frame to a minute or so.
    void act();
    /// Acts until that much unscaled time has passed, then lets go of everything.
    void play(double seconds);

    /// The latest things that it did, oldest first.
    const std::deque<std::string>& diary() const { return entries; }

private:
    void travel();
    void stroll();
    void gaze();
    void tap();
    void tapTwice();
    void tapTwoButtons();
    void restFinger();
    void swipe();
    void touchAnywhere();
    void pressKey();
    void typeText();
    void linger();
    void sitOutCutScene();

    bool chance(float share) { return random.between(0, 1) < share; }
    Vec2 anyPixel();
    /// Where one of the buttons that can be pressed now lies, or else any pixel.
    Vec2 anyButton();
    /// An object that has a collider of that kind; the nearer, the likelier.
    Handle<Object> anyLandmark(bool trigger);
    void liftRestingFinger();
    void note(const std::string& deed);

    Driver& game;
    Random random;
    Handle<Object> goal;  ///< Kept while battles and doors get in the way.
    std::optional<FingerEvent> resting;
    std::deque<std::string> entries;
};

}  // namespace tessaroon
