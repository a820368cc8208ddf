/*
 * Taps at random through up to twelve battles for each seed, to check that battles come to an end
 * and that no item count falls below zero. One seed drives both the game and the tapping, so a
 * failing case can be repeated.
 */
#include "battle/BagItems.h"
#include "support/BattleTest.h"

namespace tessaroon {
namespace {

class RandomBattleTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    void tapAtRandom(Random& chance) {
        const auto buttons = game->state().buttons;
        if (buttons.empty()) return;
        // The spot is fixed before the first touch, so later touches can land on whatever has come
        // up there since.
        const Vec2 spot = chance.pick(buttons).rect.center();
        for (int taps = chance.below(1, 4); taps > 0; --taps) game->touch(spot);
        game->wait(chance.between(0, 0.7F));
    }
};

TEST_P(RandomBattleTest, NeverHangsNorOverspends) {
    options.game.seed = GetParam();
    restart();
    Random chance(options.game.seed);
    std::vector<std::string> items;
    for (const BallKind& ball : ballKinds) items.emplace_back(ball.counter);
    for (const PotionKind& potion : potionKinds) items.emplace_back(potion.counter);
    // With one of each, an item spent twice would show as -1.
    for (const std::string& item : items) game->set("wallet", item, 1);
    enterWith({{"Grivoves", 18}, {"Stavork", 12}, {"Zeve", 9}, {"Kotru", 6}});

    const Team enemies = {{"Poma", 8}, {"Kotru", 6}, {"Krezend", 7}, {"Jatrar", 6}, {"Viwe", 9}};
    for (int battle = 0; battle < 12 && game->state().scene == "Outside"; ++battle) {
        battle % 2 == 0 ? meet(chance.pick(enemies)) : face({enemies[0], enemies[2], enemies[1]});
        for (int tap = 0; battler().awaitTurn(); ++tap) {
            // Turns a battle that never ends into a failure.
            ASSERT_LT(tap, 2000);
            tapAtRandom(chance);
        }
        for (const std::string& item : items) EXPECT_GE(number("wallet", item), 0) << item;
    }
}

// Range leaves out its end, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattleTest, testing::Range(1, 13));

}  // namespace
}  // namespace tessaroon
