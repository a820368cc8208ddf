/*
 * Pins the battle rules to worked values: element factors, damage, catching, the rival's opener
 * and the move table. Random draws are passed in as functions, so each test chooses the rolls and
 * can count them. The last test walks the species list and looks up the moves it finds there,
 * tying creature data to the move table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Capture.h"
#include "battle/Damage.h"
#include "battle/ElementChart.h"
#include "battle/MoveTable.h"
#include "battle/Rival.h"
#include "creatures/MoveSets.h"
#include "creatures/Species.h"

namespace tessaroon {
namespace {

using enum ZirvanType;

// A pair of elements is looked up in its order: Rock against Fire and Flying gives 4, against
// Flying and Fire only 1. An attack of type None gives 0.
TEST(ElementChart, OrdersGapsAndImmunities) {
    EXPECT_EQ(elementFactor(Fighting, {Normal}), 2);
    EXPECT_EQ(elementFactor(Dark, {Normal}), 0);
    EXPECT_EQ(elementFactor(Physic, {Ice, Physic}), 0.5F);
    EXPECT_EQ(elementFactor(Rock, {Fire, Flying}), 4);
    EXPECT_EQ(elementFactor(Rock, {Flying, Fire}), 1);
    EXPECT_EQ(elementFactor(Water, {Ground}), 1);
    EXPECT_EQ(elementFactor(None, {Grass, Poison}), 0);
}

// The expected damage fits a base of about 28: 28 x 0.9 = 25.2 becomes 25 with the second roll,
// and 28 x 2 x 0.86 = 48.16 becomes 48 with the first. Having no effect is nullopt, which differs
// from a hit that deals 0.
TEST(Damage, TakesTheRollThatBelongsToItsFactor) {
    const auto deal = [](Hit hit, std::vector<float> rolls) {
        size_t drawn = 0;
        // Drawing too often throws from at(), and the check below catches drawing too seldom, so
        // the number of rolls is part of the rule.
        const auto damage = damageOf(hit, [&] { return rolls.at(drawn++); });
        EXPECT_EQ(drawn, rolls.size());
        return damage;
    };
    EXPECT_EQ(deal({13, 30, 50, Normal, 7, {Fire}}, {1, 0.9F, 1}), 25);
    EXPECT_EQ(deal({13, 30, 50, Water, 7, {Fire}}, {0.86F, 1, 1}), 48);
    EXPECT_EQ(deal({13, 30, 0, Grass, 7, {Grass, Poison}}, {1, 1, 1, 1, 0.85F}), 0);
    EXPECT_EQ(deal({13, 30, 50, Dark, 7, {Normal}}, {1, 1, 1}), std::nullopt);
    EXPECT_EQ(deal({13, 30, 50, Normal, 0, {Fire}}, {1, 1, 1}), 0);
    EXPECT_EQ(roundToEven(2.5F), 2);
    EXPECT_EQ(roundToEven(3.5F), 4);
}

TEST(Capture, ShakesAndSureThrows) {
    // The values agree with 65536 / (255 / a)^(1/4), where a = (3 x 20 - 2 x second field) x third
    // field / (3 x 20). The first case has a = 20 x 45 / 60 = 15.
    EXPECT_EQ(shakeValue({20, 20, 45, 1}), 32275);
    EXPECT_EQ(shakeValue({20, 10, 45, 1}), 38381);
    EXPECT_EQ(shakeValue({20, 20, 255, 1}), 49796);
    EXPECT_TRUE(ballHolds({20, 20, 255, 3}, [] { return highestShakeDraw; }));
    EXPECT_FALSE(ballHolds({20, 1, 0, 3}, [] { return 0; }));

    // Four draws must stay below 32275. Starting at 32271 the fourth is 32274 and the ball holds;
    // starting at 32272 it is 32275 and the ball opens.
    int draw = 32271;
    EXPECT_TRUE(ballHolds({20, 20, 45, 1}, [&] { return draw++; }));
    draw = 32272;
    EXPECT_FALSE(ballHolds({20, 20, 45, 1}, [&] { return draw++; }));
}

TEST(Rival, AnswersAStartersWholeFamilyAndHasEvolvedByTheLastMeeting) {
    EXPECT_EQ(rivalOpener("Brenlow1", "Kalvoreth"), "Jawubek");
    EXPECT_EQ(rivalOpener("Brenlow2", "Krufak"), "Kibrevith");
    EXPECT_EQ(rivalOpener("Brenlow3", "Krufak"), "Vapain");
    EXPECT_EQ(rivalOpener("Brenlow1", "Zeve"), "");
}

TEST(MoveTable, TheSidesDiffer) {
    EXPECT_EQ(findMove(Side::Me, "Sludge")->type, Physic);
    EXPECT_EQ(findMove(Side::Enemy, "Sludge")->type, Poison);
    EXPECT_EQ(findMove(Side::Me, "Swift"), nullptr);
    // Equal pointers: both names lead to the same row.
    EXPECT_EQ(findMove(Side::Me, "Earthquake"), findMove(Side::Me, "Bone Club"));

    const auto shown = [](Side side, const char* move, const char* species) {
        return findMove(side, move)->presentation(species);
    };
    EXPECT_EQ(shown(Side::Me, "Metal Claw", "Jawubek"), (Presentation{"jawubek_metalclaw", false}));
    EXPECT_EQ(shown(Side::Enemy, "Metal Claw", "Jawubek"),
              (Presentation{"jawubek_metalclaw", true}));
    EXPECT_EQ(shown(Side::Me, "Rollout", "Stavork"), (Presentation{"stavoork_rollout", true}));
    EXPECT_EQ(shown(Side::Me, "Aerial Ace", "Solam"), (Presentation{"", true}));
    EXPECT_EQ(moveIcon("Acid"), Poison);
    EXPECT_EQ(moveIcon("Super Fang"), None);
}

TEST(MoveTable, EveryMoveThatACreatureCanKnowHasARow) {
    const auto expectRows = [](Side side, const MoveSlots& moves) {
        EXPECT_FALSE(moves[0].empty());
        for (const std::string& move : moves)
            EXPECT_TRUE(move.empty() || findMove(side, move)) << move;
    };
    for (const Species& species : allSpecies()) {
        SCOPED_TRACE(species.name);
        for (const Side side : {Side::Me, Side::Enemy}) {
            expectRows(side, defaultMoves(species.name));
            if (const MoveSlots* fixed = fixedMoves(side, species.name)) expectRows(side, *fixed);
        }
        if (const MoveSetRow* row = findMoveSet(species.name)) {
            // Lessons are looked up on the player's side and bands on the enemy's, since a move
            // may have a row on one side only.
            for (const auto& lesson : row->lessons)
                expectRows(Side::Me, {std::string(lesson.move)});
        }
        if (const EnemyMode* mode = findEnemyMode(species.name)) {
            for (const auto& band : mode->bands) expectRows(Side::Enemy, band.moves);
        }
    }
}

}  // namespace
}  // namespace tessaroon
