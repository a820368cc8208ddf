/*
 * Checks things that act on the player while he stands in a zone or until a saved flag ends them:
 * repels, debris, fog, hidden scenery, a passage and the intro. Zones are built around him and
 * switched on once their fields are filled, so that they do not act half set up.
 */
#include <algorithm>

#include "base/Ranges.h"
#include "render/Atmosphere.h"
#include "story/JulasTrig.h"
#include "support/StoryWorldTest.h"
#include "world/CaveTrigger.h"
#include "world/FogZones.h"
#include "world/TriggerOptimize.h"

namespace tessaroon {
namespace {

TEST_F(StoryWorldTest, ARepelKeepsBattlesOffUntilItRunsOut) {
    game->set("wallet", "srepel", 2);
    enter();
    press("Bag");
    press("CanvasHolder.UseRepel(2)");
    // Sent straight to the component while the first repel is still working, this must be refused:
    // of two repels one is left, not none.
    game->send(findWith("CanvasHolder").path, "UseRepel", 2);
    EXPECT_EQ(number("wallet", "srepel"), 1);
    game->place(findWith("WildZirvanTrigger").path);
    // He waits inside the wild zone. The flag must still be up after 126 seconds and down two
    // seconds later, so the repel's end falls in between.
    game->wait(126);
    EXPECT_TRUE(player().canEncounter);
    game->wait(2);
    EXPECT_FALSE(player().canEncounter);
}

TEST_F(StoryWorldTest, DebrisCanBeLeftOrClearedForGood) {
    enter();
    const auto dropDebris = [&] {
        const Vec3 ahead = playerPosition() + Vec3{0, -1, 3};
        const Handle<Object> debris = scene().spawn(Prefab{"Debris"}, {nullptr, ahead, {}});
        game->wait(0.5);
        // The handle turns false once the debris is destroyed, which the checks below use.
        return debris;
    };
    const Handle<Object> left = dropDebris();
    EXPECT_FALSE(button("DebrisChecker.V()"));
    press("DebrisChecker.Dismiss()");
    awaitControl();
    // Dismissing left the debris standing, so it is removed by hand before the next one is
    // dropped.
    left->destroy();

    const Handle<Object> cleared = dropDebris();
    press("Shove");
    press("DebrisChecker.V()");
    awaitControl();
    EXPECT_FALSE(cleared);
    // Clearing is remembered, so new debris is gone again within the half second that dropDebris()
    // waits.
    EXPECT_FALSE(dropDebris());
}

TEST_F(StoryWorldTest, ZonesActWhileHeIsInsideAndAPassageTakesHimOut) {
    enter();
    const Object& scenery = scene().create("Scenery");
    const Handle<Object> julas = scene().create("Appearance");
    Object& once = zoneAroundPlayer();
    once.add<JulasTrig>().jlasaAnim = julas;
    // Three components share this zone, so one entry sets off the fog, the hiding and the passage
    // together.
    Object& zone = zoneAroundPlayer();
    zone.add<FogTrigger>().density = 0.3F;
    zone.add<TriggerOptimize>().GO = {scene().findNamed("Scenery")};
    zone.add<CaveTrigger>().GoToSpot = scene().findNamed("MartSpot")->transform();
    const auto foggy = [&] {
        return ranges::any_of(scene().findAll<Atmosphere>(),
                              [](const auto& air) { return air->fog; });
    };
    once.setActive(true);
    zone.setActive(true);

    // Short enough to catch the effects while he is still inside, before the passage moves him.
    game->wait(0.3);
    EXPECT_TRUE(foggy());
    EXPECT_FALSE(scenery.active());
    EXPECT_TRUE(julas->active());
    game->wait(16);
    EXPECT_EQ(text("plain", "Place"), "Mart");
    // Being taken out must undo the fog and bring back the scenery just as walking out would.
    EXPECT_FALSE(foggy());
    EXPECT_TRUE(scenery.active());
    EXPECT_FALSE(julas);
    EXPECT_EQ(number("plain", "JulasEE"), 1);
}

TEST_F(StoryWorldTest, TheIntroShowsOnceAndGivesWayToATap) {
    // Set before entering, so that the scene comes up with the intro still to be shown.
    game->set("plain", "Intro", 0);
    enter();
    EXPECT_FALSE(game->canMove());
    awaitText("Tap anywhere to begin");
    game->touch({640, 360});
    awaitControl();
    continueLater();
    EXPECT_FALSE(shows("Welcome to"));
}

}  // namespace
}  // namespace tessaroon
