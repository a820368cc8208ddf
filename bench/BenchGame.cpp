/*
 * Runs a game on the default content with its save in a temporary folder, and brings it into
 * battles on request. TempFolder is the first base, so path() is ready when Driver is built.
 */
#include "BenchGame.h"

#include "battle/MoveList_Story.h"
#include "core/Player_Story.h"
#include "scene/Scene.h"
#include "support/Battler.h"

namespace tessaroon {

BenchGame::BenchGame()
    : Driver({.game = {.contentFolder = defaultContentFolder(), .saveFolder = path()}}) {
    for (const char* flag : {"Intro", "MenuTut"}) set("plain", flag, 1);
    set("secure", "Slot1", "Dezihork");
    set("secure", "DezihorkLevel", 60);
}

void BenchGame::meet(const std::string& species, const std::string& place) {
    const Scene& scene = context().scene();
    Player_Story& player = *scene.find<Player_Story>();
    player.RestoreAll();
    player.currentWildZirvan = species;
    set("plain", "Place", place);
    scene.find<MoveList_Story>()->EnemyLevel = 5;
    player.encounterTime = 0;
    wait(1);
    // Throws instead of returning, so that no benchmark goes on to measure a scene without its
    // battle.
    if (!Battler(*this).awaitTurn()) throw DriveError("no battle began");
}

}  // namespace tessaroon
