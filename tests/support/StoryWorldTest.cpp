/*
 * Puts a save some way into the story and then moves the player through scenes by what components
 * hold. The constructor writes to the stores; a test calls enter afterwards to load the scene that
 * starts from them. The door helpers rest on findWith, which matches the end of a door's
 * Destination.
 */
#include "support/StoryWorldTest.h"

#include "physics/BoxCollider.h"

namespace tessaroon {

StoryWorldTest::StoryWorldTest() {
    game->set("plain", "Intro", 1);
    game->set("plain", "LastCenter", "none");
    own({"Jawubek", 16}, 1);
}

void StoryWorldTest::enter() {
    game->load("Outside");
    game->wait(1);
}

void StoryWorldTest::continueLater() {
    restart();
    enter();
}

FoundObject StoryWorldTest::findWith(const std::string& component, const std::string& field,
                                     const std::string& ending) {
    // An empty field name accepts the first object with the component. An empty ending accepts any
    // value, as every text ends with "".
    for (const FoundObject& found : game->find(component)) {
        if (field.empty() || found.fields[field].textOr("").ends_with(ending)) return found;
    }
    throw DriveError("no such " + component);
}

std::string StoryWorldTest::spotOutside(const std::string& spot) {
    return findWith("MovePlayer", "Destination", spot).fields["ReturnDestination"].text();
}

void StoryWorldTest::goThroughDoorTo(const std::string& spot) {
    game->place(spotOutside(spot));
    game->walk(findWith("MovePlayer", "Destination", spot).path);
    game->wait(1.5);
}

void StoryWorldTest::walkOutOf(const std::string& room) {
    for (const FoundObject& door : game->find("MovePlayer")) {
        if (door.path.find(room) != std::string::npos) game->walk(door.path);
    }
    game->wait(1.5);
}

// The zone is returned inactive, so a test can add more components to it before switching it on
// itself.
Object& StoryWorldTest::zoneAroundPlayer() {
    Object& zone = scene().create("Zone");
    zone.setActive(false);
    zone.transform().setPosition(playerPosition());
    zone.add<BoxCollider>().trigger = true;
    return zone;
}

Player_Story& StoryWorldTest::player() {
    return the<Player_Story>();
}

}  // namespace tessaroon
