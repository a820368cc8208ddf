/*
 * Checks the species table and the experience rules against fixed numbers, then sweeps the table
 * for entries that would contradict each other. Lookup is by name and yields a pointer, null when
 * the name is unknown.
 */
#include <gtest/gtest.h>

#include "creatures/Species.h"

namespace tessaroon {
namespace {

using enum ZirvanType;

// Kibrevith's third stat fits 90 x level / 100 cut to a whole number, plus level, plus 10: 0 + 1 +
// 10 = 11 at level 1 and 45 + 50 + 10 = 105 at level 50.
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
    // A second spelling leads to the same entry, not to a copy.
    EXPECT_EQ(findSpecies("Stisith'd"), findSpecies("Stisith"));
}

TEST(Species, WhateverIsCaughtOrEvolvedCanBeOwned) {
    for (const Species& species : allSpecies()) {
        SCOPED_TRACE(species.name);
        EXPECT_TRUE(!species.can(Species::Wild) || species.can(Species::Owned));
        EXPECT_TRUE(species.evolution.into.empty() ||
                    speciesCan(species.evolution.into, Species::Owned));
    }
    // Types depend on the role a creature appears in.
    EXPECT_EQ(findSpecies("Vabro")->typesAs(Species::Wild), (Typing{Rock, Ground}));
    EXPECT_EQ(findSpecies("Vabro")->typesAs(Species::Trainer), (Typing{Ground}));
}

// The curve is not monotonic, as level 2 needs more than level 3, and levels 0 and 101 give 0.
// Passing false yields half as much again: 96 against 64.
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

}  // namespace
}  // namespace tessaroon
