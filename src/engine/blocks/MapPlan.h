#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "blocks/MapLegend.h"

namespace tessaroon {

/// A map's drawing: coarse cells of surfaces and heights. The origin is its north-west corner.
class MapPlan {
public:
    /// A structure to be stood on the ground.
    struct Site {
        const Structure* structure;
        Placement placement;
    };

    MapPlan(const Node& map, BlockKit& kit);
    MapPlan(const MapPlan&) = delete;
    MapPlan& operator=(const MapPlan&) = delete;

    /// The drawing and its margin.
    ColumnArea area() const;
    /// The middle of the cell at a column and row, at height 0.
    Vec3 middleOf(Vec2 cell) const;
    /// The middle of the first cell drawn with that character.
    std::optional<Vec3> find(char symbol) const;

    /// The surface of a column, with the cells' edges rounded and made to wander.
    const MapSurface& surfaceAt(Column column) const;
    /// The smooth height of the land, before it is cut into steps.
    float heightAt(Column column) const;
    /// Whether a column lies on the line that joins the middles of neighbouring fence cells.
    bool onFenceLine(Column column) const;

    const MapLegend legend;
    std::vector<Site> sites;
    std::vector<Vec3> marks;  ///< Places that are kept clear of trees and rocks.

private:
    void readCells(const Node& map);
    void readHeights(const Node& drawing);
    void readSite(const Node& text, BlockKit& kit);
    const MapSurface* groundAround(Column cell) const;
    /// Cells are indexed by column (x) and row (z).
    const MapSurface& surfaceOf(Column cell) const { return *cells.valueOr(cell, outside); }
    Column cellOf(Column column) const;

    int cellSize;
    int margin = 0;
    float rise;
    float roll;
    std::vector<std::string> rows;
    const MapSurface* outside = nullptr;
    ColumnField<const MapSurface*> cells;
    ColumnField<float> heights;
};

}  // namespace tessaroon
