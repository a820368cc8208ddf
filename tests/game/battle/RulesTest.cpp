#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Capture.h"
#include "battle/Damage.h"
#include "battle/ElementChart.h"
#include "battle/MoveTable.h"
#include "creatures/MoveSets.h"
#include "creatures/Species.h"

namespace tessaroon {
namespace {

using enum ZirvanType;

TEST(Species, StatsGrowByWholeSteps) {
    EXPECT_EQ(findSpecies("Kibrevith")->statsAt(1), (CreatureStats{5, 5, 11}));
    EXPECT_EQ(findSpecies("Kibrevith")->statsAt(50), (CreatureStats{54, 54, 105}));
    EXPECT_EQ(findSpecies("Krohind")->statsAt(7), (CreatureStats{8, 12, 23}));
    EXPECT_EQ(findSpecies("Kibrevith")->healedHealthAt(5), 19);
    EXPECT_EQ(findSpecies("Trogren")->healedHealthAt(50), 100);
    EXPECT_EQ(findSpecies("Stavork")->healedHealthAt(12), 35);
}

TEST(Species, NamesAreExactButForFourSecondSpellings) {
    EXPECT_EQ(findSpecies("kibrevith"), nullptr);
    EXPECT_EQ(findSpecies(""), nullptr);
    EXPECT_EQ(findSpecies("Tihupa")->healedHealthAt(20), 59);
    EXPECT_EQ(findSpecies("Stisith'd"), findSpecies("Stisith"));
}

TEST(Species, WhateverIsCaughtOrEvolvedCanBeOwned) {
    for (const Species& species : allSpecies()) {
        SCOPED_TRACE(species.name);
        EXPECT_TRUE(!species.can(Species::Wild) || species.can(Species::Owned));
        EXPECT_TRUE(species.evolution.into.empty() ||
                    speciesCan(species.evolution.into, Species::Owned));
    }
    EXPECT_EQ(findSpecies("Vabro")->typesAs(Species::Wild), (Typing{Rock, Ground}));
    EXPECT_EQ(findSpecies("Vabro")->typesAs(Species::Trainer), (Typing{Ground}));
}

TEST(Experience, CurveAndYield) {
    const std::pair<int, int> curve[] = {{0, 0},     {1, 9},      {2, 48},      {3, 39},
                                         {5, 44},    {10, 182},   {20, 998},    {36, 3801},
                                         {37, 4219}, {99, 29701}, {100, 50000}, {101, 0}};
    for (const auto& [level, needed] : curve) EXPECT_EQ(experienceToLeave(level), needed) << level;

    EXPECT_EQ(experienceYield("Traidrir", 5, true), 14);
    EXPECT_EQ(experienceYield("Kibrevith", 7, true), 64);
    EXPECT_EQ(experienceYield("Kibrevith", 7, false), 96);
    EXPECT_EQ(experienceYield("Krufak", 5, false), 70);
    EXPECT_EQ(experienceYield("Nobody", 5, false), 0);
}

TEST(ElementChart, OrdersGapsAndImmunities) {
    EXPECT_EQ(elementFactor(Fighting, {Normal}), 2);
    EXPECT_EQ(elementFactor(Dark, {Normal}), 0);
    EXPECT_EQ(elementFactor(Physic, {Ice, Physic}), 0.5F);
    EXPECT_EQ(elementFactor(Rock, {Fire, Flying}), 4);
    EXPECT_EQ(elementFactor(Rock, {Flying, Fire}), 1);
    EXPECT_EQ(elementFactor(Water, {Ground}), 1);
    EXPECT_EQ(elementFactor(None, {Grass, Poison}), 0);
}

TEST(Damage, TakesTheRollThatBelongsToItsFactor) {
    const auto deal = [](Hit hit, std::vector<float> rolls) {
        size_t drawn = 0;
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
    EXPECT_EQ(shakeValue({20, 20, 45, 1}), 32275);
    EXPECT_EQ(shakeValue({20, 10, 45, 1}), 38381);
    EXPECT_EQ(shakeValue({20, 20, 255, 1}), 49796);
    EXPECT_TRUE(ballHolds({20, 20, 255, 3}, [] { return highestShakeDraw; }));
    EXPECT_FALSE(ballHolds({20, 1, 0, 3}, [] { return 0; }));

    int draw = 32271;
    EXPECT_TRUE(ballHolds({20, 20, 45, 1}, [&] { return draw++; }));
    draw = 32272;
    EXPECT_FALSE(ballHolds({20, 20, 45, 1}, [&] { return draw++; }));
}

TEST(MoveTable, TheSidesDiffer) {
    EXPECT_EQ(findMove(Side::Me, "Sludge")->type, Physic);
    EXPECT_EQ(findMove(Side::Enemy, "Sludge")->type, Poison);
    EXPECT_EQ(findMove(Side::Me, "Swift"), nullptr);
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
