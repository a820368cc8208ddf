/*
 * Runs the whole species table through battle, so a species added there is tested without a change
 * here. Each one that can be owned fights for the player and shows its icon in a slot, and each
 * fights against him in the roles that it can take. The fights plant a marker in the move list
 * beforehand, then check that both sides lose health in one turn.
 */
#include <algorithm>

#include "base/Ranges.h"
#include "battle/BattlePanel_Story.h"
#include "battle/SwitchPanel.h"
#include "creatures/Species.h"
#include "screens/PanelSync.h"
#include "support/BattleTest.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace tessaroon {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Stands for a move of the creature that fought before.
const std::string leftOver = "Left Over";

// The first place must be filled and the marker gone from the whole list. Later places may be
// empty, as a creature can know fewer moves than the list holds.
MATCHER(areItsOwnMoves, "") {
    return !arg.front().empty() && ranges::count(arg, leftOver) == 0;
}

TEST_F(BattleTest, EverySpeciesFightsForThePlayer) {
    enterWith({{"Jawubek", 40}});
    for (const Species& species : allSpecies()) {
        if (!species.can(Species::Owned)) continue;
        const std::string name(species.name);
        SCOPED_TRACE(name);
        ownHealthy({name, 40});
        the<Player_Story>().Slot[0] = the<Player_Story>().currentZirvan = name;
        the<MoveList_Story>().Move.fill(leftOver);
        meet({"Kotru", 90});
        EXPECT_THAT(the<MoveList_Story>().Move, areItsOwnMoves());
        EXPECT_THAT(fighters(), ElementsAre(name, "Kotru"));
        // No element misses a Kotru, and nothing is immune to Fire.
        the<MoveList_Story>().EnemyMove = {"Ember"};
        // Lowered only after the battle has begun at level 90, so that Ember hurts a level 40
        // creature but leaves it standing for the next turn.
        the<MoveList_Story>().EnemyLevel = 1;
        const bool flees = the<MoveList_Story>().Move[0] == "Teleport";
        // Teleport would end the battle without damage, so a species that starts with it gets a
        // move that hits.
        if (flees) the<MoveList_Story>().Move[0] = "Tackle";
        battler().press("Fight(1)");
        ASSERT_TRUE(battler().awaitTurn());
        EXPECT_LT(gauges().enemyHealth.CurrentVal(), gauges().enemyHealth.MaxVal());
        EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
        leaveByRunning();
    }
}

TEST_F(BattleTest, EverySpeciesFightsAgainstThePlayer) {
    // Fire is the one element that hurts everyone, and no move misses a Kotru.
    game->set("plain", "Kotru (Kotru)Move1", "Ember");
    enterWith({{"Kotru", 99}});
    for (const Species& species : allSpecies()) {
        for (const Species::Role role : {Species::Wild, Species::Trainer}) {
            // A species with both roles fights twice, once in the wild and once for a trainer.
            if (!species.can(role)) continue;
            const Creature enemy{std::string(species.name), 20};
            SCOPED_TRACE(enemy.species);
            ownHealthy({"Kotru", 99});
            the<MoveList_Story>().EnemyMove.fill(leftOver);
            role == Species::Wild ? meet(enemy) : face({enemy});
            EXPECT_THAT(the<MoveList_Story>().EnemyMove, areItsOwnMoves());
            EXPECT_THAT(fighters(), ElementsAre("Kotru", enemy.species));
            // 1000 health keeps the enemy standing against a level 99 Kotru, so that it lives to
            // use its own move.
            gauges().CH_E(1000);
            battler().press("Fight(1)");
            ASSERT_TRUE(battler().awaitTurn());
            EXPECT_LT(gauges().enemyHealth.CurrentVal(), 1000);
            EXPECT_LT(gauges().health.CurrentVal(), gauges().health.MaxVal());
            finishOff();
        }
    }
}

TEST_F(BattleTest, EverySpeciesShowsItsOwnIconInASlot) {
    enterWith({{"Jawubek", 9}});
    meet({"Vigek", 2});
    Player_Story& player = the<Player_Story>();
    Object& panel = *player.bp->zirvanPanel;
    const Object& card = panel.get<SwitchPanel>()->b[1]->object();
    const auto iconsOf = [&](const std::string& species) {
        player.Slot[1] = species;
        player.ps->refresh();
        // The panel is switched off and on so that the card takes up the changed slot. Index 1 is
        // the second slot.
        panel.setActive(false);
        panel.setActive(true);
        return std::array{player.ps->I[1]->sprite.name,
                          card.descendant("Icon")->get<Image>()->sprite.name};
    };
    for (const Species& species : allSpecies()) {
        if (!species.can(Species::Owned)) continue;
        const std::string name(species.name);
        EXPECT_THAT(iconsOf(name), Each("model:" + name));
    }
    EXPECT_THAT(iconsOf(""), Each(""));
}

}  // namespace
}  // namespace tessaroon
