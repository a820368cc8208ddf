/*
 * Walks the outdoor scenes to prove that their stops can be reached, that a starter can fight its
 * way to the first centre, and that badges open the road and start the festivities. The
 * reachability test notes its stops in one shared list, and explore() calls itself through each
 * door that leads on while reach() strikes off what was visited. What remains in the list at the
 * end is a failure.
 */
#include <algorithm>

#include "base/Ranges.h"
#include "core/Player_Story.h"
#include "support/Battler.h"
#include "support/PlayTest.h"
#include "world/MovePlayer.h"

namespace tessaroon {
namespace {

/// Walks the outdoor scenes with the joystick.
class OnFoot : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    void enter(const std::string& scene, const std::string& starter) {
        game->set("plain", "Intro", 1);
        own({starter, 5}, 1);
        game->load(scene);
        game->wait(4);
    }

    /// Enters with every trainer beaten and under a repel that never runs out.
    void enterInPeace(const std::string& scene) {
        // The first load serves to learn the trainers' names, since the flags are keyed by object
        // name. The flags are then set, and the restart and second load bring the scene up with
        // them. RepelTime comes last, on the player found after that load.
        enter(scene, "Jawubek");
        for (const FoundObject& trainer : game->find("Trainer")) {
            game->set("plain", game->object(trainer.path).name + "Beat", 1);
        }
        game->set("plain", "Debris1", 1);
        restart();
        enter(scene, "Jawubek");
        awaitControl();
        player().RepelTime = 1e6F;
    }

    /// Notes all that there is to reach. Counters and exits are disarmed, doors are not.
    void listStops() {
        for (const char* component :
             {"MovePlayer", "CaveTrigger", "Trainer", "TriggerTalk", "TriggerMessage",
              "CenterTrigger", "WildZirvanTrigger", "EndScene"}) {
            for (const FoundObject& found : game->find(component)) {
                // Inactive objects are left out, so they are never reported as unreachable.
                if (found.active) unreached.push_back(found);
            }
        }
        for (const FoundObject& relay : game->find("TriggerMessage")) {
            game->put(relay.path, "TriggerMessage.Message", Node::ofText("TextFree"));
            game->put(relay.path, "TriggerMessage.GO", Node::ofText("/Manager"));
        }
        // With its collider off, an exit can be walked to without ending the scene. It stays in
        // the list as a stop.
        for (const FoundObject& exit : game->find("EndScene")) {
            game->put(exit.path, "BoxCollider.enabled", Node::ofScalar("false"));
        }
    }

    /// Walks to every stop that can be reached from here, nearest first, and through every door.
    void explore() {
        // Each call works through its own copy, while the shared list shrinks in nested calls too.
        // Recursion ends because going deeper takes a successful reach(), which removes one stop
        // for good.
        for (std::vector<FoundObject> untried = unreached; !untried.empty();) {
            const Vec3 here = playerPosition();
            const auto nearest = ranges::min_element(
                untried, {}, [&](const auto& stop) { return glm::distance(stop.position, here); });
            // Copied before the erase, which invalidates the iterator.
            const FoundObject stop = *nearest;
            untried.erase(nearest);
            if (!reach(stop)) continue;
            // A stop leads on if it names a destination or a spot. A MovePlayer without either
            // leads back, so it is tested for moving him but not explored beyond.
            const bool leadsOn =
                !stop.fields["Destination"].textOr("").empty() || stop.fields["GoToSpot"];
            const bool leadsBack = !leadsOn && game->object(stop.path).get<MovePlayer>();
            if (!leadsOn && !leadsBack) continue;
            EXPECT_GT(glm::distance(playerPosition(), stop.position), 4)
                << stop.path << " leads nowhere";
            if (leadsOn) explore();
            // Puts him back where he stood before the door, so the remaining stops are tried from
            // this side of it.
            player().transform().setPosition(here);
            game->wait(0.1);
        }
    }

    bool reach(const FoundObject& stop) {
        // False means either already visited or no way from here. In the second case the stop
        // stays listed and can be tried again from behind another door.
        const auto listed = ranges::find(unreached, stop.path, &FoundObject::path);
        if (listed == unreached.end()) return false;
        try {
            game->walk(stop.path);
        } catch (const DriveError& error) {
            if (std::string_view(error.what()).starts_with("there is no way")) return false;
            // Any other driving error is a real failure and must not pass for an unreachable stop.
            throw;
        }
        unreached.erase(listed);
        // Gives whatever the stop sets off time to begin, so that control is not found before it
        // has been taken away.
        game->wait(1.5);
        awaitControl();
        return true;
    }

    Player_Story& player() { return the<Player_Story>(); }

    std::vector<FoundObject> unreached;
};

// Derived to give the suite a name of its own, so that scene names and starter names can be
// instantiated separately.
class EveryScene : public OnFoot {};

TEST_P(EveryScene, AllIsReachedFromTheDefaultSpawn) {
    enterInPeace(GetParam());
    listStops();
    explore();
    for (const FoundObject& stop : unreached) ADD_FAILURE() << "no way to " << stop.path;
}

INSTANTIATE_TEST_SUITE_P(OnFoot, EveryScene,
                         testing::Values("Outside", "Outside2", "Outside3", "Outside4",
                                         "Outside5"));

class EveryStarter : public OnFoot {};

TEST_P(EveryStarter, FightsItsWayToTheFirstCentreWithoutPotions) {
    enter("Outside", GetParam());
    std::vector<FoundObject> way = game->find("Trainer");
    // Keeps the first two trainers in the order find() returns them, which are the ones fought on
    // the way.
    way.resize(2);
    for (const FoundObject& stop : way) {
        game->walk(stop.path);
        await("a battle", [&] { return Battler(*game).inBattle(); });
        ASSERT_TRUE(Battler(*game).fight());
        awaitControl();
    }
    game->walk("Marrowick/MarrowickCenterDoor");
    await("the centre", [&] { return game->state().music == "Center"; });
}

INSTANTIATE_TEST_SUITE_P(OnFoot, EveryStarter, testing::Values("Kibrevith", "Jawubek", "Krufak"));

TEST_F(OnFoot, TheRoadEastIsClosedWithoutABadge) {
    enter("Outside", "Jawubek");
    EXPECT_THROW(game->walk(game->find("EndScene").front().path), DriveError);
}

TEST_F(OnFoot, OloptonCelebratesOnlyOnceTheLastBadgeIsWon) {
    // The scene is loaded anew for each value, and both the mayor's words and the festivities must
    // follow the flag.
    for (const bool won : {false, true}) {
        game->set("plain", "Badge4", won ? 1 : 0);
        enter("Outside5", "Jawubek");
        game->place("Map/Olopton/Mayor Tansy");
        game->wait(0.5);
        EXPECT_EQ(shows("your journey is complete"), won);
        EXPECT_EQ(game->object("Map/Olopton/Festivities").active(), won);
    }
}

}  // namespace
}  // namespace tessaroon
