#pragma once

#include <array>

#include "blocks/BlockGrid.h"
#include "blocks/MapPlan.h"

namespace tessaroon {

/// The lie of the land, column by column. Neighbouring columns of open ground never differ by more
/// than one level, so all of it can be walked.
class Terrain {
public:
    explicit Terrain(const MapPlan& plan);

    const ColumnArea& area() const { return symbols.area(); }
    const MapSurface& surface(Column at) const { return *bySymbol[symbol(at)]; }
    /// The level of the land before cliffs are raised and ponds dug; that of the bank, in water.
    int base(Column at) const { return bases[at]; }
    /// The level at which the earth ends: the top of a cliff, the bed of a pond.
    int earth(Column at) const { return earths[at]; }
    /// The level that is stood on: the earth, or a deck.
    int floor(Column at) const { return surface(at).deck ? base(at) + 1 : earth(at); }
    /// The level at which a surface's wall ends.
    int wallTop(Column at) const { return wallTops[at]; }
    /// Steps to the nearest column of another surface, from 1.
    int inset(Column at) const { return insets[at]; }
    /// The block that a nearby water puts on its banks, or null.
    const BlockKind* shore(Column at) const {
        return shores[at] == noShore ? nullptr : bySymbol[shores[at]]->shore;
    }
    /// Whether a walker is kept out of the column.
    bool barred(Column at) const;
    /// Whether the column is on a structure's plot or beside a mark.
    bool cleared(Column at) const { return clearings[at] != 0; }

    /// The plan's sites, each at its height.
    std::vector<MapPlan::Site> sites;

private:
    bool settleWater();
    void measureDistances();
    void levelPlots();
    void raiseAndDig();
    void standSites();
    int swell(Column at, Vec2 range) const;

    unsigned char symbol(Column at) const { return static_cast<unsigned char>(symbols[at]); }

    /// A large map has a quarter of a million columns, so each keeps only small numbers: its
    /// surface by the character that stands for it, and its shore by that of the water.
    static constexpr std::uint16_t noShore = 256;

    std::array<const MapSurface*, 256> bySymbol{};
    ColumnField<char> symbols;
    ColumnField<std::int16_t> bases;
    ColumnField<std::int16_t> insets;
    ColumnField<std::int16_t> offshore;  ///< Steps to open, dry land.
    ColumnField<std::int16_t> earths;
    ColumnField<std::int16_t> wallTops;
    ColumnField<std::uint16_t> shores;  ///< The symbol of the water, or `noShore`.
    ColumnField<char> clearings;
};

}  // namespace tessaroon
