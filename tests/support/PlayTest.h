#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "Driver.h"
#include "scene/Scene.h"
#include "support/TempFolder.h"

namespace tessaroon {

struct Creature {
    std::string species;
    int level;
};

/// The real game on an empty save of its own, played through the driver. A logged error that the
/// test does not take fails it. What cannot be done throws, which ends the test as failed.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    void TearDown() override;

    /// Ends the game and starts it again on the same save, with `options` as they now are.
    void restart();
    /// The same with these lines in place of the usual settings.
    void restartWith(const std::string& settings);
    void restartIn(const std::string& language);
    /// Starts again without a save or settings.
    void startAfresh();

    /// Saves a creature as the player's, in party slot 1 to 6 or else in storage.
    void own(const Creature& creature, int slot = 0);

    /// Runs frames until the condition holds.
    void await(const std::string& what, const std::function<bool()>& condition,
               double seconds = 60);
    void awaitScene(const std::string& scene);
    void awaitText(const std::string& part);
    void awaitControl();

    Scene& scene() { return game->context().scene(); }
    double now() { return game->context().clock.now(); }
    /// The first active component of that type.
    template <class T>
    T& the() {
        return *scene().find<T>();
    }
    Vec3 playerPosition();
    Vec3 positionOf(const std::string& path);
    /// From the player.
    float distanceTo(const std::string& path);

    bool shows(const std::string& partOfText);
    /// The path of a button that can be pressed now and has this call, label or name.
    std::optional<std::string> button(const std::string& callLabelOrName);
    /// Waits for such a button and taps it.
    void press(const std::string& callLabelOrName);

    /// A stored number, or 0; a stored string, or "".
    float number(const std::string& store, const std::string& key);
    std::string text(const std::string& store, const std::string& key);

    TempFolder save;
    Options options;
    std::optional<Driver> game;
};

}  // namespace tessaroon
