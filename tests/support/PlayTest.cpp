/*
 * Runs a whole game for a test and gives it ways to wait, look and press. The save folder and the
 * options outlive the game, so the restart methods can end one game and build the next from both.
 * Waiting goes through await(), which advances the game in small steps until a condition holds or
 * throws with what the screen shows.
 */
#include "support/PlayTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "Services.h"
#include "base/Ranges.h"
#include "creatures/Party.h"

namespace tessaroon {

PlayTest::PlayTest() {
    options.game.saveFolder = save.path();
    options.game.language = "en";
    options.game.seed = 1;
    game.emplace(options);
}

void PlayTest::TearDown() {
    // There is no game if starting a new one threw after the old one was ended.
    if (game) {
        EXPECT_THAT(game->game().context().log.takeErrors(), testing::IsEmpty());
    }
}

void PlayTest::restart() {
    // The errors of the old game must be checked before it goes. The qualified name keeps an
    // override in a derived fixture from running in mid-test.
    PlayTest::TearDown();
    game.reset();
    game.emplace(options);
}

void PlayTest::restartWith(const std::string& settings) {
    // The password and salt are carried over into the new file. They are read from the running
    // game, so the file must be written before the restart.
    const Settings& old = game->game().services().settings;
    save.write("settings.yaml",
               fmt::format("password: {}\nsalt: {}\n{}", old.password, old.salt, settings));
    restart();
}

void PlayTest::restartIn(const std::string& language) {
    options.game.language = language;
    restart();
}

void PlayTest::startAfresh() {
    // The game ends before its folder is emptied, so nothing that it writes on its way out can get
    // into the new save.
    game.reset();
    std::filesystem::remove_all(save.path());
    game.emplace(options);
}

void PlayTest::own(const Creature& creature, int slot) {
    // A creature {"Krufak", 12} in slot 2 sets "KrufakLevel" to 12 and names Krufak under the key
    // of slot 2. With slot 0 just the level is set.
    game->set("secure", creature.species + "Level", creature.level);
    if (slot > 0) game->set("secure", slotKey(slot), creature.species);
}

void PlayTest::await(const std::string& what, const std::function<bool()>& condition,
                     double seconds) {
    constexpr double lookEvery = 0.1;
    // The condition is tested before any time passes, and once more at the limit before giving up.
    // Time is the game's own, counted in steps of 0.1 s, so a condition is called many times.
    for (double waited = 0; !condition(); waited += lookEvery) {
        if (waited >= seconds) {
            const GameState state = game->state();
            throw DriveError(fmt::format("waited in vain for {}; {} shows: {}", what, state.scene,
                                         fmt::join(state.texts, " | ")));
        }
        game->wait(lookEvery);
    }
}

void PlayTest::awaitScene(const std::string& scene) {
    await("the scene " + scene, [&] { return game->context().scene().name() == scene; });
}

void PlayTest::awaitText(const std::string& part) {
    await("the text " + part, [&] { return shows(part); });
}

void PlayTest::awaitControl() {
    await("the player to move", [&] { return game->canMove(); });
}

Vec3 PlayTest::playerPosition() {
    return game->state().player.value();
}

Vec3 PlayTest::positionOf(const std::string& path) {
    return game->object(path).transform().position();
}

float PlayTest::distanceTo(const std::string& path) {
    return glm::distance(playerPosition(), positionOf(path));
}

bool PlayTest::shows(const std::string& partOfText) {
    return ranges::any_of(game->state().texts, [&](const std::string& shown) {
        return shown.find(partOfText) != std::string::npos;
    });
}

std::optional<std::string> PlayTest::button(const std::string& callLabelOrName) {
    for (const auto& each : game->state().buttons) {
        // Labels and calls must match in full, a name just the last part of the path: "Close"
        // finds "Menu/Close" but not "Menu/AutoClose". The first match wins.
        if (each.label == callLabelOrName || each.path.ends_with('/' + callLabelOrName) ||
            ranges::count(each.calls, callLabelOrName) > 0) {
            return each.path;
        }
    }
    return std::nullopt;
}

void PlayTest::press(const std::string& callLabelOrName) {
    std::optional<std::string> path;
    await("the button " + callLabelOrName,
          [&] { return (path = button(callLabelOrName)).has_value(); });
    game->tap(path.value_or(""));
}

float PlayTest::number(const std::string& store, const std::string& key) {
    return game->game().services().saved.named(store)->getFloat(key);
}

std::string PlayTest::text(const std::string& store, const std::string& key) {
    return game->game().services().saved.named(store)->getString(key);
}

}  // namespace tessaroon
