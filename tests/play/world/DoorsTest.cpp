/*
 * Sends the player through doors, restarts and falls, then measures how far he stands from a spot
 * noted earlier. Most checks span a restart through continueLater(), so what they expect must come
 * from saved values and not from the running scene.
 */
#include "creatures/SpeciesRecord.h"
#include "support/StoryWorldTest.h"

namespace tessaroon {
namespace {

TEST_F(StoryWorldTest, TheCentreHealsAndLetsOutWhereHeCameInEvenAfterARestart) {
    own({"Zeve", 9}, 2);
    game->set("secure", "JawubekHealth", 3.0F);
    // One creature is hurt and one has fainted, so the healing has to cover both cases.
    game->set("secure", "ZeveHealth", FaintedHealth);
    enter();
    const std::string outside = spotOutside("CenterSpot");
    goThroughDoorTo("CenterSpot");
    EXPECT_EQ(text("plain", "LastCenter"), game->object(outside).name);

    continueLater();
    EXPECT_EQ(game->state().music, "Center");
    game->walk(findWith("CenterTrigger").path);
    awaitText("Hold on just a second");
    EXPECT_FALSE(game->canMove());
    awaitText("they're all set");
    for (const char* species : {"Jawubek", "Zeve"}) {
        EXPECT_EQ(SpeciesRecord(species).health(), SpeciesRecord(species).maxHealth());
    }
    walkOutOf("CenterInterior");
    EXPECT_LT(distanceTo(outside), 1);
}

TEST_F(StoryWorldTest, AnExitDoorFollowsTheReturnSpot) {
    enter();
    goThroughDoorTo("CenterSpot");
    walkOutOf("CenterInterior");
    goThroughDoorTo("CenterSpot");
    const std::string elsewhere = spotOutside("MartSpot");
    // Sync hands the manager the name of another door's spot. The same exit that just led back to
    // the centre's door must now lead to the mart's.
    game->send(findWith("Manager").path, "Sync", game->object(elsewhere).name);
    walkOutOf("CenterInterior");
    EXPECT_LT(distanceTo(elsewhere), 1);
}

TEST_F(StoryWorldTest, AFaintedPartyWakesHealedAtTheLastCentreAndAFallEndsAtTheReturnSpot) {
    enter();
    const std::string outside = spotOutside("CenterSpot");
    goThroughDoorTo("CenterSpot");
    game->set("secure", "JawubekHealth", FaintedHealth);
    continueLater();
    EXPECT_LT(distanceTo(outside), 1);
    EXPECT_GT(number("secure", "JawubekHealth"), 0);

    // Changing PlayerX alone makes him resume far off to the side, where he falls. He has ten
    // seconds to end up at the return spot.
    game->set("plain", "PlayerX", 900.0F);
    continueLater();
    await(
        "the end of the fall", [&] { return distanceTo(outside) < 1; }, 10);
    EXPECT_TRUE(game->canMove());
}

TEST_F(StoryWorldTest, ComingBackThroughAnExitStandsHimClearOfIt) {
    game->set("plain", "Badge1", 1);
    enter();
    const FoundObject exit = findWith("EndScene");
    const std::string arrival = exit.fields["arrivalSpot"].text();
    game->wait(3);
    game->place(exit.path);
    await(
        "the exit", [&] { return number("plain", "Scene") == 2; }, 2);

    continueLater();
    game->wait(6);
    EXPECT_EQ(game->state().scene, "Outside");
    EXPECT_LT(distanceTo(arrival), 1);
    // The difference points from the exit to him, so a positive product means he faces away from
    // it. With the exit at z 0 and him at z 3, looking along +z gives 3 and looking back gives -3.
    EXPECT_GT(glm::dot(player().transform().forward(), playerPosition() - exit.position), 0);
    EXPECT_TRUE(game->canMove());
}

}  // namespace
}  // namespace tessaroon
