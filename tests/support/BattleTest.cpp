/*
 * Puts a play test straight into a battle by writing the saved values and scene fields that the
 * game would have set itself. enterWith() saves a healthy party before it loads the scene; meet()
 * or face() then sets the enemy and waits for the first turn, after which a Battler plays by taps.
 * The helpers that wait let the game run until a condition holds.
 */
#include "support/BattleTest.h"

#include <utility>

#include "battle/CurrentHealth.h"
#include "creatures/Species.h"
#include "ui/Text.h"

namespace tessaroon {

// A new Battler each time, so `cautious` or `wants` set on one is lost unless the caller keeps
// that object.
Battler BattleTest::battler() {
    return Battler(*game);
}

Stat& BattleTest::gauges() {
    return the<MoveList_Story>().Stat_;
}

float BattleTest::health(const std::string& species) {
    return number("secure", species + "Health");
}

void BattleTest::ownHealthy(const Creature& creature, int slot) {
    own(creature, slot);
    // The species has to be a known one, as the result of the lookup is used unchecked.
    game->set("secure", creature.species + "Health",
              static_cast<float>(findSpecies(creature.species)->healedHealthAt(creature.level)));
}

void BattleTest::enterWith(const Team& party) {
    int slot = 0;
    for (const Creature& member : party) ownHealthy(member, ++slot);
    game->set("plain", "Intro", 1);
    game->load("Outside");
    game->wait(2);
}

void BattleTest::meet(const Creature& wild) {
    the<Player_Story>().currentWildZirvan = wild.species;
    the<MoveList_Story>().EnemyLevel = wild.level;
    the<Player_Story>().encounterTime = 0;
    awaitFirstTurn();
}

Trainer& BattleTest::trainer(bool leader) {
    for (const auto& each : scene().findAll<Trainer>(Scene::Among::All)) {
        if (leader ? each->LeaderName == Trainer::Leader::Tamsk
                   : !each->GymLeader && each->Name != "Rival")
            return *each;
    }
    throw DriveError("the scene has no such trainer");
}

void BattleTest::field(Trainer& opponent, const Team& team) {
    // Emptied first, so that a team of two does not fight beside leftovers of the trainer's own in
    // the later slots.
    opponent.EnemySlot = {};
    opponent.SlotDead = {};
    for (size_t slot = 0; slot < team.size(); ++slot) {
        opponent.EnemySlot[slot] = team[slot].species;
        opponent.SlotLevel[slot] = team[slot].level;
    }
}

void BattleTest::face(const Team& team) {
    Trainer& opponent = trainer(false);
    field(opponent, team);
    // The team must have at least one member.
    the<MoveList_Story>().CurrentEnemyZirvan = team[0].species;
    the<Player_Story>().start(the<Player_Story>().TrainerBattle(opponent));
    awaitFirstTurn();
}

void BattleTest::stepInto(const Component& zone) {
    game->place(zone.object().path());
}

void BattleTest::awaitFirstTurn() {
    await("a battle", [&] { return battler().inBattle(); });
    if (!battler().awaitTurn()) throw DriveError("the battle ended before its first turn");
}

int BattleTest::enemyMoves() {
    int moves = 0;
    bool announced = false;
    await("the next turn", [&] {
        const bool now = the<MoveList_Story>().bttleTxt->text.starts_with("Enemy used");
        // Counts only the change to this text: a message that stays up for ten looks is one move.
        if (!std::exchange(announced, now) && now) ++moves;
        return the<Executer>().turn.choosing() || !battler().inBattle();
    });
    return moves;
}

std::vector<std::string> BattleTest::fighters() {
    std::vector<std::string> shown;
    for (const auto& each : scene().findAll<CurrentHealth>()) {
        // A body counts only within 1 unit of its original spot, so one that is active but has
        // moved off is left out.
        if (each->body->active() && glm::distance(each->transform().position(), each->origSpot) < 1)
            shown.push_back(each->object().name);
    }
    return shown;
}

void BattleTest::leaveByRunning() {
    battler().press("Run()");
    ASSERT_FALSE(battler().awaitTurn());
}

void BattleTest::finishOff() {
    while (battler().awaitTurn()) {
        // Set again before each turn, since the hit may miss or a next enemy may come out with its
        // own health.
        gauges().enemyHealth.set(1, 1);
        battler().takeTurn();
    }
}

}  // namespace tessaroon
