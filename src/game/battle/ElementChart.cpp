/*
 * Looks up how strongly one element hits a defender of one or two types. The chart is searched
 * from the top for the first row that covers the defender, and the attack type picks the column. A
 * pair has a row of its own; nothing multiplies the rows of its two types.
 */
#include "battle/ElementChart.h"

#include <array>

namespace tessaroon {

namespace {

using enum ZirvanType;

/// Whether a row also holds with the defender's two types swapped.
enum Order { AsListed, Either };

// Rows are tried in order, so a second row for the same typing would never be reached. A row for
// one type must keep to 0, H, 1 and 2, and a row for two may also use Q and 4. `damageOf` rolls
// luck for just these factors, and any other would end as damage 0.
struct Row {
    Typing defender;
    Order order;
    std::array<float, elementCount> factors;  ///< By attack type, from Fire on.

    // Ice with Physic finds the row of Physic with Ice, as that one is marked Either. Grass with
    // Bug does not find Bug with Grass, which is AsListed, and so takes 1 from every element.
    bool covers(Typing types) const {
        return types == defender ||
               (order == Either && Typing{types.second, types.first} == defender);
    }
};

// Halves and quarters are exact in a float, which the comparison with `==` in `damageOf` relies
// on.
constexpr float H = 0.5F;
constexpr float Q = 0.25F;

// clang-format off
constexpr Row chart[] = {
    //                              Fi Wa Ph Gs Gd Ro Fg Fl Da Gh Ic No Dr Po Bu Me El
    {{Fire},             AsListed, {H, 2, 1, H, 2, 2, 1, 1, 1, 1, H, 1, 1, 1, H, H, 0}},
    {{Water},            AsListed, {H, H, 1, 2, 1, H, 1, 1, 1, 1, 0, 1, 1, 1, 0, H, 2}},
    {{Grass},            AsListed, {2, H, 1, H, H, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2, 1, H}},
    {{Rock},             AsListed, {H, 2, 1, 2, 2, H, 2, H, 1, 1, 1, H, 1, 1, 1, 2, 0}},
    {{Fighting},         AsListed, {1, 1, 2, 1, 1, H, 1, 2, 1, 1, 1, 1, 1, 1, H, 1, 1}},
    {{Flying},           AsListed, {1, 1, 1, H, H, 2, H, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2}},
    {{Ghost},            AsListed, {1, 1, 1, 1, 1, 1, 0, 0, 2, 2, 1, 0, 1, H, H, 1, 1}},
    {{Normal},           AsListed, {1, 1, 1, 1, 1, 1, 2, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1}},
    {{Poison},           AsListed, {1, 1, 2, H, 2, 1, H, 1, 1, 1, 1, 1, 1, H, H, 1, 1}},
    {{Bug},              AsListed, {2, 1, 1, H, H, 2, H, 2, 1, 1, 0, 1, 1, 1, 1, 1, 0}},
    {{Metal},            AsListed, {2, 1, H, H, 2, H, 2, H, 1, 1, H, H, H, 1, H, H, 1}},
    {{Electric},         AsListed, {1, 1, 1, 1, 2, 1, 1, H, 1, 1, 1, 1, 1, 1, 1, 1, H}},
    {{Fire, Flying},     AsListed, {H, 2, 1, Q, 1, 4, H, 1, 1, 1, 1, 1, 1, 1, Q, H, 2}},
    {{Fire, Dark},       AsListed, {H, 2, 0, H, 2, 2, 2, 1, H, H, H, 1, 1, 1, 1, H, 1}},
    {{Fire, Normal},     AsListed, {H, 2, 1, H, 2, 2, 2, 1, 1, 0, H, 1, 1, 1, H, H, 1}},
    {{Water, Physic},    Either,   {H, H, H, 2, 1, 1, H, 1, 2, 2, H, 1, 1, 1, 2, H, 2}},
    {{Water, Rock},      Either,   {Q, 1, 1, 4, 2, 1, 2, H, 1, 1, H, H, 1, H, 1, 1, 2}},
    {{Water, Fighting},  Either,   {H, H, 2, 2, 1, H, 1, 2, H, 1, H, 1, 1, 1, H, H, 2}},
    {{Water, Flying},    AsListed, {H, H, 1, 1, 0, 2, H, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
    {{Water, Ice},       Either,   {1, H, 1, 2, 1, 2, 2, 1, 1, 1, Q, 1, 1, 1, 1, 1, 2}},
    {{Water, Dragon},    AsListed, {Q, Q, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, H, 1}},
    {{Water, Poison},    Either,   {H, H, 2, 1, 2, 1, H, 1, 1, 1, H, 1, 1, H, H, H, 2}},
    {{Physic, Grass},    Either,   {2, H, H, H, H, 1, H, 2, 2, 2, 2, 1, 1, 2, 4, 1, H}},
    {{Physic, Ice},      Either,   {2, 1, H, 1, 1, 2, 1, 1, 2, 2, H, 1, 1, 1, 2, 2, 1}},
    {{Grass, Poison},    Either,   {2, H, 2, Q, 1, 1, H, 2, 1, 1, 2, 1, 1, 1, 1, 1, H}},
    {{Ground, Rock},     Either,   {H, 4, 1, 4, 2, H, 2, H, 1, 1, 2, H, 1, Q, 1, 2, 0}},
    {{Ground, Poison},   Either,   {1, 2, 2, 1, 2, H, H, 1, 1, 1, 2, 1, 1, Q, H, 1, 0}},
    {{Rock, Flying},     AsListed, {H, 2, 1, 1, 0, 2, 1, H, 1, 1, 2, H, 1, H, H, 2, 2}},
    {{Flying, Ice},      Either,   {2, 1, 1, H, 0, 4, 1, 1, 1, 1, 1, 1, 1, 1, H, 2, 2}},
    {{Flying, Normal},   Either,   {1, 1, 1, H, 0, 2, H, 1, 1, 1, 2, 1, 1, 1, H, 1, 2}},
    {{Flying, Dragon},   Either,   {H, H, 1, Q, 0, 2, H, 1, 1, 1, 4, 1, 2, 1, H, 1, 1}},
    {{Flying, Poison},   Either,   {1, 1, 2, Q, 0, 2, Q, 1, 1, 1, 2, 1, 1, H, Q, 1, 2}},
    {{Flying, Bug},      Either,   {2, 1, 1, Q, 0, 4, Q, 2, 1, 1, 2, 1, 1, 1, H, 1, 2}},
    {{Flying, Electric}, Either,   {1, 1, 1, H, 0, 2, H, H, 1, 1, 2, 1, 1, 1, H, H, 1}},
    {{Ghost, Poison},    Either,   {1, 1, 2, H, 2, 1, 0, 1, 2, 2, 1, 0, 1, Q, Q, 1, 1}},
    {{Poison, Bug},      Either,   {2, 1, 2, Q, 1, 2, Q, 2, 1, 1, 1, 1, 1, H, H, 1, 1}},
    {{Bug, Grass},       AsListed, {4, H, 1, Q, Q, 2, H, 4, 1, 1, 2, 1, 1, 2, 2, 1, H}},
    {{Metal, Electric},  Either,   {2, 1, H, H, 4, H, 2, Q, 1, 1, H, H, H, 0, H, Q, H}},
};
// clang-format on

}  // namespace

float elementFactor(ZirvanType attack, Typing defender) {
    // Also guards the index below, which would wrap around to a huge number for None.
    if (attack == None) return 0;
    for (const Row& row : chart) {
        // None comes before Fire in the enum, so Fire is column 0. Water against a pure Fire
        // defender reads column 1 of the first row and gives 2.
        if (row.covers(defender)) return row.factors[static_cast<size_t>(attack) - 1];
    }
    // Reached when no row covers the typing; a plain 1 keeps such a defender in play without bonus
    // or resistance.
    return 1;
}

}  // namespace tessaroon
