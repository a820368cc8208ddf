#pragma once

#include <string>

#include "core/Player_Story.h"
#include "support/PlayTest.h"

namespace tessaroon {

/// A player some way into the story. Things are found by their components, not by where they are.
class StoryWorldTest : public PlayTest {
protected:
    StoryWorldTest();

    void enter();
    /// Leaves the game where it stands, and comes back.
    void continueLater();
    /// The first object with that component, and with a value that ends so in that field.
    FoundObject findWith(const std::string& component, const std::string& field = "",
                         const std::string& ending = "");
    /// The path of the spot in front of the door that leads to that one.
    std::string spotOutside(const std::string& spot);
    void goThroughDoorTo(const std::string& spot);
    void walkOutOf(const std::string& room);

    /// A new trigger volume around the player.
    Object& zoneAroundPlayer();
    Player_Story& player();
};

}  // namespace tessaroon
