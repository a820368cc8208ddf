/*
 * Meets trainers, the assistant and the rival by placing the player beside them, and checks what
 * they say, give and change. The last test leaves play aside: it spoils a trainer and a wild zone
 * on purpose and reads the faults that validate() reports for them.
 */
#include "scene/Faults.h"
#include "support/StoryWorldTest.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(StoryWorldTest, AChallengeWaitsForWhoeverHasThePlayer) {
    enter();
    const FoundObject trainer = findWith("Trainer", "LeaderName", "Tamsk");
    press("Pause");
    // He arrives while the pause menu has hold of him, so the catch phrase must hold off until
    // Resume.
    game->place(trainer.path);
    game->wait(2);
    EXPECT_FALSE(shows(trainer.fields["CatchPhrase"].text()));
    press("Resume");
    awaitText(trainer.fields["CatchPhrase"].text());
    awaitText("Rock Gym Leader");
    await("the battle", [&] { return player().trainerBattle; });
    EXPECT_FALSE(shows("Rock Gym Leader"));
}

TEST_F(StoryWorldTest, ALeaderBeatenJustBeforeLeavingStillGivesHisBadge) {
    // The win is saved but the badge is not, as if the game had ended between the two. Entering
    // the scene has to make up for the missing badge.
    game->set("plain", "TamskBeat", 1);
    enter();
    EXPECT_EQ(number("plain", "Badge1"), 1);
    EXPECT_TRUE(game->find("AgentScript").empty());
    EXPECT_TRUE(button("FirstPersonController.Run()"));
}

TEST_F(StoryWorldTest, TheAssistantOpensTheRoadForTheFirstBadge) {
    enter();
    const FoundObject assistant = findWith("AgentScript");
    game->place(assistant.path);
    awaitText("prove yourself worthy");
    EXPECT_FALSE(button("FirstPersonController.Run()"));

    // Takes him away first, so that the second placement counts as a fresh arrival, now with the
    // badge.
    game->place(findWith("Player_Story").fields["defaultSpawn"].text());
    game->wait(0.5);
    game->set("plain", "Badge1", 1);
    game->place(assistant.path);
    awaitText("these shoes");
    awaitText("gotta go");
    awaitControl();
    EXPECT_TRUE(button("FirstPersonController.Run()"));
    // The field holds the path of the object barring the road. Looking it up must throw, which
    // shows that the object is gone.
    EXPECT_THROW(game->object(assistant.fields["block"].text()), DriveError);
}

TEST_F(StoryWorldTest, TheRivalAnswersTheStarter) {
    own({"Dezihork", 40}, 1);
    enter();
    Trainer& rival = the<Trainer>();
    rival.Name = "Rival";
    // The rename comes before path() is asked, because the path contains the name.
    rival.object().name = "Brenlow3";
    game->place(rival.object().path());
    await("the battle", [&] { return player().trainerBattle; });
    EXPECT_EQ(rival.EnemySlot.front(), "Laidimoth");
}

TEST_F(StoryWorldTest, TheCheckRejectsBadTeamsAndZones) {
    enter();
    const auto faultsOf = [](const Component& component) {
        // A fresh collector for each call keeps the faults of one component out of the next
        // result.
        Faults faults;
        component.validate(faults);
        return faults.lines();
    };
    const auto trainers = scene().findAll<Trainer>();
    Trainer& trainer = *trainers.front();
    // Slot two is a gap, slot three repeats slot one, and slot four names an unknown species.
    trainer.EnemySlot = {"Zeve", "", "Zeve", "Nobody"};
    // The last trainer serves as the sound example. This must come before the next line, which
    // makes the two share a name.
    EXPECT_THAT(faultsOf(*trainers.back()), testing::IsEmpty());
    trainer.object().name = trainers.back()->object().name;
    for (const char* fault :
         {"gap", "repeats 'Zeve'", "'Nobody', which has no row", "shares its object name"}) {
        EXPECT_THAT(faultsOf(trainer), Contains(HasSubstr(fault)));
    }

    auto& zone = the<WildZirvanTrigger>();
    zone.PossibleZirvan = {"Kalvoreth"};
    // Equal bounds count as empty, so the upper level is exclusive: from 5 to 5 there is no level
    // to pick.
    zone.highestPossibleLevel = zone.lowestPossibleLevel;
    for (const char* fault : {"level range is empty", "'Kalvoreth' has no row"}) {
        EXPECT_THAT(faultsOf(zone), Contains(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tessaroon
