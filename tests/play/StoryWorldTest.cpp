/*
 * Plays the story world outside battles: doors, healing, storage, the mart, evolution, repels,
 * trigger zones, the intro and the content check. The fixture's constructor writes a basic save, a
 * test adds its own values, and enter() then loads the Outside scene, so what the scene must start
 * from has to be saved before that call. Tests act by walking, placing, pressing and sending
 * messages, and read back texts, saved values or live components. Several restart halfway, to show
 * that a result rests on the save and not on memory.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/Trainer.h"
#include "core/Catalogue.h"
#include "core/Player_Story.h"
#include "creatures/Species.h"
#include "creatures/SpeciesRecord.h"
#include "physics/BoxCollider.h"
#include "render/Atmosphere.h"
#include "scene/Faults.h"
#include "scene/Scene.h"
#include "story/JulasTrig.h"
#include "support/PlayTest.h"
#include "world/CaveTrigger.h"
#include "world/FogZones.h"
#include "world/TriggerOptimize.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A player some way into the story. Things are found by their components, not by where they are.
class StoryWorld : public PlayTest {
protected:
    // An Intro value of 1 keeps the intro away. No scene is loaded yet, so a test can still
    // overwrite these values ahead of enter(), as the intro test does.
    StoryWorld() {
        game->set("plain", "Intro", 1);
        game->set("plain", "LastCenter", "none");
        own("Jawubek", 16, 1);
    }

    // With the default slot of 0 no Slot key is written: the creature is owned but has no place in
    // the party, and has to be looked for in storage. Slots count from 1.
    void own(const std::string& species, int level, int slot = 0) {
        game->set("secure", species + "Level", level);
        if (slot > 0) game->set("secure", "Slot" + std::to_string(slot), species);
    }

    void enter() {
        game->load("Outside");
        game->wait(1);
    }

    /// Leaves the game where it stands, and comes back.
    void continueLater() {
        restart();
        enter();
    }

    /// The first object with that component, and with a value that ends so in that field.
    FoundObject the(const std::string& component, const std::string& field = "",
                    const std::string& ending = "") {
        // An empty field name accepts the first object found. Otherwise a field without text
        // counts as empty, and only the end is compared, so "CenterSpot" also matches a longer
        // value that ends in it.
        for (const FoundObject& found : game->find(component)) {
            if (field.empty() || found.fields[field].textOr("").ends_with(ending)) return found;
        }
        throw DriveError("no such " + component);
    }

    // The door's ReturnDestination is the spot where he comes out again, so he is put there first
    // and walks into the door from outside.
    void goThroughDoorTo(const std::string& spot) {
        const FoundObject door = the("MovePlayer", "Destination", spot);
        game->place(door.fields["ReturnDestination"].text());
        game->walk(door.path);
        game->wait(1.5);
    }

    // The doors are listed once, before the first walk. If none has the room in its path nobody
    // moves, and the caller's distance check has to notice.
    void walkOutOf(const std::string& room) {
        for (const FoundObject& door : game->find("MovePlayer")) {
            if (door.path.find(room) != std::string::npos) game->walk(door.path);
        }
        game->wait(1.5);
    }

    float distanceTo(const std::string& path) {
        return glm::distance(*game->state().player, game->object(path).transform().position());
    }

    // The scene must already hold a T, since the result is dereferenced at once; call this after
    // enter().
    template <class T>
    T& first() {
        return *game->context().scene().find<T>();
    }
    /// A new trigger volume around the player.
    Object& zoneAroundPlayer() {
        Object& zone = game->context().scene().create("Zone");
        // Inactive, so that the caller can add components and fill their fields first. The caller
        // must activate the zone, and the player is then already inside it.
        zone.setActive(false);
        zone.transform().setPosition(*game->state().player);
        zone.add<BoxCollider>().trigger = true;
        return zone;
    }

    Player_Story& player() { return first<Player_Story>(); }
};

// One creature is hurt and one has fainted, so healing has to deal with both. The restart happens
// inside the centre, so the way out must come from the save.
TEST_F(StoryWorld, TheCentreHealsAndLetsOutWhereHeCameInEvenAfterARestart) {
    own("Zeve", 9, 2);
    game->set("secure", "JawubekHealth", 3.0F);
    game->set("secure", "ZeveHealth", FaintedHealth);
    enter();
    const std::string outside =
        the("MovePlayer", "Destination", "CenterSpot").fields["ReturnDestination"].text();
    goThroughDoorTo("CenterSpot");
    EXPECT_EQ(text("plain", "LastCenter"), game->object(outside).name);

    continueLater();
    EXPECT_EQ(game->state().music, "Center");
    game->walk(the("CenterTrigger").path);
    awaitText("Hold on just a second");
    EXPECT_FALSE(game->canMove());
    awaitText("they're all set");
    for (const char* species : {"Jawubek", "Zeve"}) {
        EXPECT_EQ(SpeciesRecord(species).health(), SpeciesRecord(species).maxHealth());
    }
    walkOutOf("CenterInterior");
    EXPECT_LT(distanceTo(outside), 1);
}

// The exit is used once before the return spot changes, so a destination kept from the first visit
// would show as a wrong arrival. Sync then names the mart's outside spot while he stands in the
// centre.
TEST_F(StoryWorld, AnExitDoorFollowsTheReturnSpot) {
    enter();
    goThroughDoorTo("CenterSpot");
    walkOutOf("CenterInterior");
    goThroughDoorTo("CenterSpot");
    const std::string elsewhere =
        the("MovePlayer", "Destination", "MartSpot").fields["ReturnDestination"].text();
    game->send(the("Manager").path, "Sync", game->object(elsewhere).name);
    walkOutOf("CenterInterior");
    EXPECT_LT(distanceTo(elsewhere), 1);
}

// Two ways back to one spot. First the sole party member is saved as fainted, and continuing must
// put the player outside the centre with it healed. Then a saved PlayerX of 900 makes him fall,
// and the fall has to end at the same spot.
TEST_F(StoryWorld, AFaintedPartyWakesHealedAtTheLastCentreAndAFallEndsAtTheReturnSpot) {
    enter();
    const std::string outside =
        the("MovePlayer", "Destination", "CenterSpot").fields["ReturnDestination"].text();
    goThroughDoorTo("CenterSpot");
    game->set("secure", "JawubekHealth", FaintedHealth);
    continueLater();
    EXPECT_LT(distanceTo(outside), 1);
    EXPECT_GT(number("secure", "JawubekHealth"), 0);

    game->set("plain", "PlayerX", 900.0F);
    continueLater();
    await(
        "the end of the fall", [&] { return distanceTo(outside) < 1; }, 10);
    EXPECT_TRUE(game->canMove());
}

TEST_F(StoryWorld, ComingBackThroughAnExitStandsHimClearOfIt) {
    game->set("plain", "Badge1", 1);
    enter();
    const FoundObject exit = the("EndScene");
    const std::string arrival = exit.fields["arrivalSpot"].text();
    game->wait(3);
    game->place(exit.path);
    await(
        "the exit", [&] { return number("plain", "Scene") == 2; }, 2);

    continueLater();
    // The long wait would give the exit time to take him again if he stood within its reach.
    game->wait(6);
    EXPECT_EQ(game->state().scene, "Outside");
    EXPECT_LT(distanceTo(arrival), 1);
    // The vector runs from the exit to the player, so a positive dot product means that he faces
    // away from the exit, within 90 degrees.
    EXPECT_GT(glm::dot(player().transform().forward(), *game->state().player - exit.position), 0);
    EXPECT_TRUE(game->canMove());
}

// Pause takes hold of the player first, so standing at the trainer must bring no catch phrase.
// After Resume the challenge follows without his being placed again, and the leader's title must
// be gone once the battle begins.
TEST_F(StoryWorld, AChallengeWaitsForWhoeverHasThePlayer) {
    enter();
    const FoundObject trainer = the("Trainer", "LeaderName", "Tamsk");
    press("Pause");
    game->place(trainer.path);
    game->wait(2);
    EXPECT_FALSE(shows(trainer.fields["CatchPhrase"].text()));
    press("Resume");
    awaitText(trainer.fields["CatchPhrase"].text());
    awaitText("Rock Gym Leader");
    await("the battle", [&] { return player().trainerBattle; });
    EXPECT_FALSE(shows("Rock Gym Leader"));
}

TEST_F(StoryWorld, ALeaderBeatenJustBeforeLeavingStillGivesHisBadge) {
    // The save has the victory but no Badge1, as when the game closes between the two. Entering
    // must make up for the badge and for what follows from it.
    game->set("plain", "TamskBeat", 1);
    enter();
    EXPECT_EQ(number("plain", "Badge1"), 1);
    EXPECT_TRUE(game->find("AgentScript").empty());
    EXPECT_TRUE(button("FirstPersonController.Run()"));
}

TEST_F(StoryWorld, TheAssistantOpensTheRoadForTheFirstBadge) {
    enter();
    const FoundObject assistant = the("AgentScript");
    game->place(assistant.path);
    awaitText("prove yourself worthy");
    EXPECT_FALSE(button("FirstPersonController.Run()"));

    // He is moved away and back so that the second arrival is a new visit, now with the badge
    // saved.
    game->place(the("Player_Story").fields["defaultSpawn"].text());
    game->wait(0.5);
    game->set("plain", "Badge1", 1);
    game->place(assistant.path);
    awaitText("these shoes");
    awaitText("gotta go");
    awaitControl();
    EXPECT_TRUE(button("FirstPersonController.Run()"));
    EXPECT_THROW(game->object(assistant.fields["block"].text()), DriveError);
}

TEST_F(StoryWorld, TheMartSellsEverythingAtThePriceOnItsButton) {
    // Each item is bought once and 5 gold must remain, so the catalogue's prices have to add up to
    // 700.
    game->set("wallet", "gold", 705);
    enter();
    goThroughDoorTo("MartSpot");
    game->walk(the("TriggerMessage", "Message", "Prompt").path);
    await("the mart", [&] { return button("Updater.Buy(Potion)").has_value(); });
    for (const CatalogueItem& item : catalogue) {
        const std::string id(item.id);
        press(id.ends_with("repel") ? "Updater.Switch(2)" : "Updater.Switch(1)");
        const float before = number("wallet", id);
        for (const GameState::Button& offer : game->state().buttons) {
            // The slashes match a whole path segment; without them an id such as repel would also
            // be found inside srepel.
            if (offer.path.find('/' + id + '/') == std::string::npos) continue;
            EXPECT_EQ(offer.label, std::to_string(item.price));
            game->tap(offer.path);
        }
        EXPECT_EQ(number("wallet", id), before + 1) << id;
    }
    EXPECT_EQ(number("wallet", "gold"), 5);
    EXPECT_FALSE(button("Updater.Buy(Repel)"));
    press("Manager.PromptOff()");
    awaitText("Have a great day");
    EXPECT_TRUE(game->canMove());
}

TEST_F(StoryWorld, StorageKeepsThePartyWithoutGapsOrTwins) {
    own("Vigek", 6, 2);
    own("Zeve", 8);
    game->set("secure", "VigekHealth", FaintedHealth);
    enter();
    press("Party");
    game->wait(0.5);
    // Makes Vigek the current creature, so that storing it below forces another choice.
    press("PanelSync.ChangeCurrentZRV(2)");
    goThroughDoorTo("CenterSpot");
    game->walk(the("TriggerMessage", "Message", "LogOn").path);

    press("ComputerHolder.Current(Zeve)");
    press("ComputerHolder.ChangeZirvan(2)");
    // Zeve already took slot 2 from Vigek. Asking for slot 4 as well must neither add a second
    // Zeve nor leave slot 3 empty, so the party stays Jawubek, Zeve. Vigek is healed on its way to
    // storage.
    press("ComputerHolder.ChangeZirvan(4)");
    EXPECT_EQ(player().Slot, (Party{"Jawubek", "Zeve"}));
    EXPECT_EQ(player().currentZirvan, "Jawubek");
    EXPECT_GT(number("secure", "VigekHealth"), 0);
    EXPECT_FALSE(button("ComputerHolder.Current(Zeve)"));

    press("ComputerHolder.Current(Vigek)");
    // Slots 3 to 5 are free, so a creature put in slot 6 has to end up in slot 3.
    press("ComputerHolder.ChangeZirvan(6)");
    EXPECT_EQ(text("secure", "Slot3"), "Vigek");
    press("Manager.LogOff()");
    awaitControl();
}

// Jawubek is left out because it is in the party. The others are saved without a slot, and a name
// leaves the set once its button appears on one of three pages.
TEST_F(StoryWorld, StorageOffersEverySpeciesThatCanBeOwned) {
    std::set<std::string> missing;
    for (const Species& species : allSpecies()) {
        if (!species.can(Species::Owned) || species.name == "Jawubek") continue;
        own(*missing.emplace(species.name).first, 5);
    }
    enter();
    game->send(the("Manager").path, "LogOn");
    game->wait(2);
    for (int page = 0; page < 3; ++page) {
        std::erase_if(missing, [&](const std::string& name) {
            return button("ComputerHolder.Current(" + name + ")").has_value();
        });
        press("ComputerHolder.SwitchScreen(R)");
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

// Slots 1 and 4 hold level 16 creatures that may evolve, slots 2 and 3 hold ones that may not, and
// slot 5 is empty. The 19 diamonds are one short of what the station asks for.
TEST_F(StoryWorld, EvolutionNeedsDiamondsALevelAndANewForm) {
    own("Zeve", 17, 2);
    own("Vigek", 7, 3);
    own("Ruza", 30);
    own("Brevul", 16, 4);
    game->set("wallet", "diamonds", 19);
    enter();
    const std::string station = the("TriggerMessage", "Message", "Wizard").path;
    game->place(station);
    awaitText("at least 20 Diamonds");

    // The station asks for 20 but an evolution costs 10, which is why 10 are left at the end.
    game->set("wallet", "diamonds", 20);
    continueLater();
    game->place(station);
    await("the station", [&] { return button("Manager.CheckEvolution(4)").has_value(); });
    for (const std::string slot : {"2", "3", "5"}) {
        EXPECT_FALSE(button("Manager.CheckEvolution(" + slot + ")")) << slot;
    }
    press("Manager.CheckEvolution(1)");
    awaitText("evolved!");
    awaitControl();
    EXPECT_EQ(text("secure", "Slot1"), "Grivoves");
    EXPECT_EQ(player().currentZirvan, "Grivoves");
    EXPECT_EQ(number("secure", "GrivovesLevel"), 16);
    EXPECT_EQ(number("secure", "GrivovesHealth"), SpeciesRecord("Grivoves").maxHealth());
    EXPECT_EQ(number("wallet", "diamonds"), 10);
}

TEST_F(StoryWorld, ARepelKeepsBattlesOffUntilItRunsOut) {
    game->set("wallet", "srepel", 2);
    enter();
    press("Bag");
    press("CanvasHolder.UseRepel(2)");
    // This second use comes while the first still works and must not cost another repel, so 2
    // falls to 1 and no further.
    game->send(the("CanvasHolder").path, "UseRepel", 2);
    EXPECT_EQ(number("wallet", "srepel"), 1);
    game->place(the("WildZirvanTrigger").path);
    game->wait(126);
    // The flag reads true while the repel lasts and false once it has run out, so it does not mean
    // that a battle can start. The change has to fall within the last wait of 2.
    EXPECT_TRUE(player().canEncounter);
    game->wait(2);
    EXPECT_FALSE(player().canEncounter);
}

TEST_F(StoryWorld, DebrisCanBeLeftOrClearedForGood) {
    enter();
    // Drops debris 3 along z from the player and 1 below him, then waits so that it can react. The
    // handle turns empty once the object is destroyed, which the checks below rely on.
    const auto dropDebris = [&] {
        const Vec3 ahead = *game->state().player + Vec3{0, -1, 3};
        const Handle<Object> debris =
            game->context().scene().spawn(Prefab{"Debris"}, {nullptr, ahead, {}});
        game->wait(0.5);
        return debris;
    };
    const Handle<Object> left = dropDebris();
    EXPECT_FALSE(button("DebrisChecker.V()"));
    press("DebrisChecker.Dismiss()");
    awaitControl();
    left->destroy();

    const Handle<Object> cleared = dropDebris();
    press("Shove");
    press("DebrisChecker.V()");
    awaitControl();
    EXPECT_FALSE(cleared);
    // After one has been cleared, new debris must remove itself within the wait, so an empty
    // handle comes back.
    EXPECT_FALSE(dropDebris());
}

TEST_F(StoryWorld, ZonesActWhileHeIsInsideAndAPassageTakesHimOut) {
    enter();
    Scene& scene = game->context().scene();
    const Object& scenery = scene.create("Scenery");
    // Held by handle because the object is destroyed before the end, when a plain reference would
    // dangle.
    const Handle<Object> julas = scene.create("Appearance");
    Object& once = zoneAroundPlayer();
    once.add<JulasTrig>().jlasaAnim = julas;
    Object& zone = zoneAroundPlayer();
    zone.add<FogTrigger>().density = 0.3F;
    zone.add<TriggerOptimize>().GO = {scene.findNamed("Scenery")};
    zone.add<CaveTrigger>().GoToSpot = scene.findNamed("MartSpot")->transform();
    const auto foggy = [&] {
        return std::ranges::any_of(scene.findAll<Atmosphere>(),
                                   [](const auto& air) { return air->fog; });
    };
    once.setActive(true);
    zone.setActive(true);

    game->wait(0.3);
    EXPECT_TRUE(foggy());
    EXPECT_FALSE(scenery.active());
    EXPECT_TRUE(julas->active());
    // By now the cave trigger has taken him to the mart. He is out of the zone, so its fog ends
    // and the scenery that it switched off returns.
    game->wait(16);
    EXPECT_EQ(text("plain", "Place"), "Mart");
    EXPECT_FALSE(foggy());
    EXPECT_TRUE(scenery.active());
    EXPECT_FALSE(julas);
    EXPECT_EQ(number("plain", "JulasEE"), 1);
}

TEST_F(StoryWorld, TheRivalAnswersTheStarter) {
    own("Dezihork", 40, 1);
    enter();
    Trainer& rival = first<Trainer>();
    rival.Name = "Rival";
    rival.object().name = "Brenlow3";
    game->place(rival.object().path());
    await("the battle", [&] { return player().trainerBattle; });
    EXPECT_EQ(rival.EnemySlot.front(), "Laidimoth");
}

TEST_F(StoryWorld, TheIntroShowsOnceAndGivesWayToATap) {
    game->set("plain", "Intro", 0);
    enter();
    EXPECT_FALSE(game->canMove());
    awaitText("Tap anywhere to begin");
    game->touch({640, 360});
    awaitControl();
    // The test does not set the flag again, so the intro itself must have saved that it was shown.
    continueLater();
    EXPECT_FALSE(shows("Welcome to"));
}

TEST_F(StoryWorld, TheCheckRejectsBadTeamsAndZones) {
    enter();
    const auto faultsOf = [](const Component& component) {
        Faults faults;
        component.validate(faults);
        return faults.lines();
    };
    const auto trainers = game->context().scene().findAll<Trainer>();
    Trainer& trainer = *trainers.front();
    // One team with three faults: an empty place before a filled one, Zeve twice, and a name that
    // is no species.
    trainer.EnemySlot = {"Zeve", "", "Zeve", "Nobody"};
    // Checked before the next line gives both trainers one name, which is a fault in itself. The
    // scene needs at least two trainers for this.
    EXPECT_THAT(faultsOf(*trainers.back()), testing::IsEmpty());
    trainer.object().name = trainers.back()->object().name;
    for (const char* fault :
         {"gap", "repeats 'Zeve'", "'Nobody', which has no row", "shares its object name"}) {
        EXPECT_THAT(faultsOf(trainer), Contains(HasSubstr(fault)));
    }

    auto& zone = first<WildZirvanTrigger>();
    zone.PossibleZirvan = {"Kalvoreth"};
    // Equal bounds must count as empty, so the upper level itself lies outside the range.
    zone.highestPossibleLevel = zone.lowestPossibleLevel;
    for (const char* fault : {"level range is empty", "'Kalvoreth' has no row"}) {
        EXPECT_THAT(faultsOf(zone), Contains(HasSubstr(fault)));
    }
}

}  // namespace

}  // namespace tessaroon
