/*
 * Places block columns on a whole-number grid, describes rectangles of them and stores a value for
 * each column of one. Rectangles leave out their high edge, so widths are plain differences and
 * neighbouring areas share no column. Values lie row by row with x running fastest, the same order
 * in which `each` visits; limitSlope and takeRectangles both depend on that order.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/Math.h"

namespace tessaroon {

/// The place of one upright column of blocks. North is +z.
struct Column {
    int x = 0;
    int z = 0;

    // Rounds down rather than towards zero, so x = -0.3 gives column -1 and not 0.
    static Column under(Vec3 point) {
        return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.z))};
    }
    Vec3 middle(float y = 0) const {
        return {static_cast<float>(x) + 0.5F, y, static_cast<float>(z) + 0.5F};
    }
    std::array<Column, 4> neighbours() const {
        return {{{x - 1, z}, {x + 1, z}, {x, z - 1}, {x, z + 1}}};
    }
};

/// The columns from `low` up to, but without, `high`.
struct ColumnArea {
    Column low;
    Column high;

    int width() const { return high.x - low.x; }
    int depth() const { return high.z - low.z; }
    bool contains(Column at) const {
        return at.x >= low.x && at.x < high.x && at.z >= low.z && at.z < high.z;
    }
    ColumnArea grown(int by) const {
        return {{low.x - by, low.z - by}, {high.x + by, high.z + by}};
    }
    // If the two do not meet, high ends up at or below low on some axis: 0 to 4 within 6 to 9
    // gives 6 to 4. Such an area contains no column, and `each` visits nothing.
    ColumnArea within(const ColumnArea& other) const {
        return {{std::max(low.x, other.low.x), std::max(low.z, other.low.z)},
                {std::min(high.x, other.high.x), std::min(high.z, other.high.z)}};
    }
    /// Steps along the axes between the nearest columns of the two.
    int stepsTo(const ColumnArea& other) const {
        // The last column is high - 1, hence the + 1. From 0 to 4 and from 6 to 9 are 6 - 4 + 1 =
        // 3 steps apart, from column 3 to column 6. Overlap gives 0 on that axis.
        return std::max({0, other.low.x - high.x + 1, low.x - other.high.x + 1}) +
               std::max({0, other.low.z - high.z + 1, low.z - other.high.z + 1});
    }
    static ColumnArea of(Column at) { return {at, {at.x + 1, at.z + 1}}; }

    template <class Visit>
    void each(Visit visit) const {
        for (int z = low.z; z < high.z; ++z) {
            for (int x = low.x; x < high.x; ++x) visit(Column{x, z});
        }
    }
};

/// One value for each column of an area.
template <class T>
class ColumnField {
public:
    ColumnField() = default;
    // Neither width nor depth may be negative here, as their product becomes the number of values.
    explicit ColumnField(const ColumnArea& covered, T value = {})
        : bounds(covered),
          values(static_cast<std::size_t>(covered.width() * covered.depth()), value) {}

    const ColumnArea& area() const { return bounds; }
    // Not checked against the area; valueOr is the one to use for columns that may lie outside.
    T& operator[](Column at) { return values[index(at)]; }
    const T& operator[](Column at) const { return values[index(at)]; }
    T valueOr(Column at, T outside) const { return bounds.contains(at) ? (*this)[at] : outside; }

    /// Lowers values until none is more than one above a neighbour.
    void limitSlope() {
        // A neighbour outside the area counts as the value itself, and so never lowers it.
        const auto lower = [this](Column at, int back) {
            T& value = (*this)[at];
            value = std::min({value, static_cast<T>(valueOr({at.x + back, at.z}, value) + 1),
                              static_cast<T>(valueOr({at.x, at.z + back}, value) + 1)});
        };
        // The first pass carries limits towards high x and z, the second back from there, each
        // building on columns it has already lowered. A row of 9 0 9 9 becomes 9 0 1 2, then 1 0 1
        // 2.
        bounds.each([&](Column at) { lower(at, -1); });
        const Column sum{bounds.low.x + bounds.high.x - 1, bounds.low.z + bounds.high.z - 1};
        bounds.each([&](Column at) { lower({sum.x - at.x, sum.z - at.z}, 1); });
    }

    /// Covers the values other than T{} with few rectangles of equal values, none overlapping,
    /// and leaves T{} behind.
    template <class Visit>
    void takeRectangles(Visit visit) {
        // Each rectangle grows along x first, then by whole rows. With 5 5 7 above 5 5 5, it gives
        // a 2 by 2 of fives, the 7, and the last 5 alone.
        bounds.each([&](Column at) {
            const T value = (*this)[at];
            if (value == T{}) return;
            ColumnArea found = ColumnArea::of(at);
            while (valueOr({found.high.x, at.z}, T{}) == value) ++found.high.x;
            // The edge is tested first, because rowIs reads the row without checking that it
            // exists.
            while (found.high.z < bounds.high.z &&
                   rowIs({at.x, found.high.z}, found.width(), value)) {
                ++found.high.z;
            }
            // Cleared before the visit, so later columns cannot take these again.
            found.each([this](Column inside) { (*this)[inside] = T{}; });
            visit(found, value);
        });
    }

private:
    // With low at (-2, 3) and a width of 4, column (0, 4) has index 1 * 4 + 0 + 2 = 6.
    std::size_t index(Column at) const {
        return static_cast<std::size_t>((at.z - bounds.low.z) * bounds.width() + at.x -
                                        bounds.low.x);
    }

    // All `length` columns must lie within one row of the area, since they are read as neighbours
    // in memory.
    bool rowIs(Column first, int length, const T& value) const {
        const T* row = &(*this)[first];
        return std::all_of(row, row + length, [&](const T& other) { return other == value; });
    }

    ColumnArea bounds;
    std::vector<T> values;
};

}  // namespace tessaroon
