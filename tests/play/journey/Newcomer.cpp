// How the newcomer gets about, and what he does when the game stops him.

#include "play/journey/Newcomer.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "base/Ranges.h"
#include "core/Player_Story.h"
#include "creatures/SpeciesRecord.h"
#include "physics/WalkingBody.h"
#include "support/Battler.h"
#include "world/WildZirvanTrigger.h"

namespace tessaroon {

namespace {

// The seventh loss ends the journey.
constexpr int mostLosses = 6;
// Walks towards one object before he gives up on it.
constexpr int mostHoldUps = 30;
constexpr int longestHunt = 6;  ///< Battles.
constexpr int fewPotions = 4;
constexpr int diamondsToEvolve = 20;
/// One more than a party holds, so that there is something in storage.
constexpr size_t fullCollection = partySize + 1;

}  // namespace

void Newcomer::setOut(const std::string& starter) {
    playBootAndTutorial(starter);
    awaitMenu();
    game->walk("Chest");
    press("Claim");
    press("Close");
    continueStory();
}

// Errands are ended from deep inside a walk or a fight by throwing Retreat or Defeat, and both
// send him back to the last heal that was completed, or to the first step if there was none.
// Losing to FarmerBrack, for example, resumes at the heal in Marrowick and repeats the shopping
// after it. This works only because a finished errand returns early when it is run again.
void Newcomer::travel(std::span<const Step> steps) {
    auto lastCentre = steps.begin();
    for (auto step = steps.begin(); step != steps.end();) {
        try {
            // A hunt cut short by an exception leaves its quarry behind, and fight() would go on
            // catching for it.
            quarry.clear();
            settle();
            (this->*step->errand)(step->name);
            // Set only once the heal has returned, so one that is interrupted does not count as a
            // place to resume from.
            if (step->errand == &Newcomer::heal) lastCentre = step;
            ++step;
        } catch (const Retreat&) {
            step = lastCentre;
        } catch (const Defeat&) {
            if (++counted.losses > mostLosses) throw DriveError("he loses too often, and gives up");
            awaitMenu();
            continueStory();
            step = lastCentre;
        }
    }
}

// Adds the running clock to a copy, so it can be asked for at any time without counting seconds
// twice.
Newcomer::Tally Newcomer::tally() {
    Tally sum = counted;
    sum.seconds += now();
    return sum;
}

void Newcomer::settle() {
    // The condition does the work: each time it is polled it fights, taps away what is in front
    // and then looks again. A Defeat thrown by fight() passes straight out through the wait.
    await(
        "the player to be free",
        [&] {
            if (Battler(*game).inBattle()) fight();
            for (const char* popUp : {"AdvertScreen.Close()", "IntroPanel", "RatePanel.hide()",
                                      "DebrisChecker.V()", "Shove", "Manager.CheckEvolution(1)"}) {
                if (const auto path = button(popUp)) game->tap(*path);
            }
            return game->canMove() && !player().claimed();
        },
        120);
}

void Newcomer::fight() {
    Battler battler(*game);
    battler.cautious = true;
    // He catches only while hunting: the quarry itself, or another species he lacks as long as his
    // collection is too small to leave one in storage.
    battler.wants = [&](const std::string& species) {
        return !SpeciesRecord(species).owned() &&
               (species == quarry || (!quarry.empty() && collection().size() < fullCollection));
    };
    battler.awaitTurn();
    const bool wild = !player().trainerBattle;
    // The foe and the potion count are noted before the battle, because the report afterwards
    // needs the state from before it.
    const std::string foe = wild ? "wild " + player().currentWildZirvan : player().T->object().name;
    const int potions = potionsHeld();
    ++(wild ? counted.wildBattles : counted.trainerBattles);
    if (!battler.fight()) {
        fmt::print("LOST {}\n", foe);
        throw Defeat();
    }
    game->wait(0.5);  // An advert may follow.

    std::string party;
    for (const std::string& species : partyMembers(player().Slot)) {
        const Contender member = Contender::owned(species);
        party += fmt::format(" {} {} ({})", species, member.level, member.health);
    }
    fmt::print("{:22} {} potions used, {:4} gold |{}\n", foe, potions - potionsHeld(),
               number("wallet", "gold"), party);
}

// The goal is tested before the first step, so an errand that is already done costs no walking.
// Each round prepares the party, walks and clears whatever held him up. Thirty rounds without
// success raise a DriveError, so a blocked path cannot loop for ever.
void Newcomer::walkUntil(const std::string& path, const std::function<bool()>& done) {
    for (int holdUps = 0; !done(); ++holdUps) {
        if (holdUps == mostHoldUps) throw DriveError("nothing comes of walking to " + path);
        // The front slot holds the starter, whoever is leading at the moment.
        if (canRetreat && SpeciesRecord(player().Slot.front()).fainted()) throw Retreat();
        if (potionsHeld() < fewPotions) orderPotions();
        chooseLead();
        game->walk(path);
        game->wait(0.5);
        settle();
    }
}

void Newcomer::favour(const std::string& species) {
    favourite = species;
}

/// The favourite or the starter leads while it stands, and then whoever has the most health.
void Newcomer::chooseLead() {
    const auto members = partyMembers(player().Slot);
    // Tuples compare from left to right, so standing outranks being the favourite, which outranks
    // being the starter, and health decides last. A fainted favourite (false, true, ...) therefore
    // loses to a starter with 1 health (true, false, true, 1).
    const auto lead = ranges::max_element(members, {}, [&](const std::string& name) {
        const float health = Contender::owned(name).health;
        return std::tuple(health > 0, name == favourite, name == members.front(), health);
    });
    // While no current creature is set, the first in the party counts as leading, and nothing
    // needs pressing.
    if (player().currentZirvan.empty() ? lead == members.begin() : player().currentZirvan == *lead)
        return;
    press("Party");
    game->wait(0.4);
    // The panel counts from 1, so the first member, at offset 0, is number 1.
    press(fmt::format("PanelSync.ChangeCurrentZRV({})", lead - members.begin() + 1));
    press("Party");
}

// Trainers already beaten pass at once, because their "Beat" value ends walkUntil() before it
// walks.
void Newcomer::fightUpTo(const std::string& trainer) {
    for (const FoundObject& found : game->find("Trainer")) {
        const std::string name = game->object(found.path).name;
        if (ranges::count(offTheWay, name) > 0) continue;
        walkUntil(found.path, [&] { return number("plain", name + "Beat") > 0; });
        if (name == trainer) return;
    }
}

void Newcomer::hunt(const std::string& species) {
    const std::string grass = nearest("WildZirvanTrigger", [&](const FoundObject& zone) {
        return ranges::count(game->object(zone.path).get<WildZirvanTrigger>()->PossibleZirvan,
                             species) > 0;
    });
    quarry = species;
    // The count runs over the whole journey, so the limit is relative: with 10 wild battles behind
    // him he stops at 16.
    const int lastBattle = counted.wildBattles + longestHunt;
    while (!SpeciesRecord(species).owned() && number("wallet", "capsora") > 0 &&
           counted.wildBattles < lastBattle) {
        const int battles = counted.wildBattles;
        // Only a wild battle ends the walk. If a trainer stops him on the way to the grass, he
        // sets out again.
        walkUntil(grass, [&] { return counted.wildBattles > battles; });
    }
}

// Going through a door is recognised by the body being placed anew, which walking up to it does
// not do.
void Newcomer::pass(const std::string& doorPath) {
    const WalkingBody& body = *player().object().get<WalkingBody>();
    const int placements = body.placements();
    walkUntil(doorPath, [&] { return body.placements() != placements; });
}

void Newcomer::goThrough(const std::string& door) {
    pass(pathOf(door));
    // Cleared only after the door, so he can still turn back on the way to it.
    canRetreat = false;
}

void Newcomer::meet(const std::string& person) {
    // The handle turns false when the person is destroyed, which is the sign that he has been
    // heard out. Someone already gone is skipped.
    const Handle<Object> met = scene().findNamed(person);
    if (met) walkUntil(met->path(), [&] { return !met; });
}

void Newcomer::leaveRoom(const std::string& /*none*/) {
    pass(nearest("MovePlayer", [](const FoundObject& door) {
        return door.fields["Destination"].textOr("").empty();
    }));
}

void Newcomer::leaveScene(const std::string& exit) {
    // Counting loads notices any scene change, whatever the next scene is called.
    const int loads = scene().loads();
    walkUntil(pathOf(exit), [&] { return scene().loads() != loads; });
    canRetreat = false;
}

void Newcomer::restartGame(const std::string& /*none*/) {
    game->wait(3);  // He is saved where he stands every three seconds.
    // Must come before the restart, which sets the clock back and would lose the seconds played so
    // far.
    counted = tally();
    options.game.seed += 1000;
    restart();
    awaitMenu();
    continueStory();
}

void Newcomer::fetchDiamonds() {
    if (number("wallet", "diamonds") >= diamondsToEvolve) return;
    press("Pause");
    press("Manager.Quit()");
    awaitMenu();
    while (number("wallet", "diamonds") < diamondsToEvolve) watchForDiamonds();
    continueStory();
}

void Newcomer::awaitMenu() {
    await("the menu", [&] {
        if (const auto advert = button("AdvertScreen.Close()")) game->tap(*advert);
        return scene().name() == "One" && game->canMove();
    });
}

void Newcomer::watchForDiamonds() {
    game->walk("Gem");
    game->wait(6);
    closeAdvert();
    press("OK");
    // Steps back from the gem, so that the next round has to walk up to it again, and then lets go
    // of the stick.
    game->stick({0, -1});
    game->wait(1.5);
    game->stick({0, 0});
}

void Newcomer::continueStory() {
    game->walk("book");
    press("Continue");
    await("the story", [&] { return bool(scene().find<Player_Story>()); });
    game->wait(1);
    settle();
}

std::string Newcomer::nearest(const std::string& component, const Filter& suits) {
    std::vector<FoundObject> found = game->find(component);
    std::erase_if(found, std::not_fn(suits));
    // Must come before the minimum is taken, which is undefined for an empty range.
    if (found.empty()) throw DriveError("there is no such " + component);
    const Vec3 here = player().transform().position();
    const auto distance = [&](const FoundObject& each) {
        return glm::distance(each.position, here);
    };
    return ranges::min(found, {}, distance).path;
}

Player_Story& Newcomer::player() {
    return the<Player_Story>();
}

}  // namespace tessaroon
