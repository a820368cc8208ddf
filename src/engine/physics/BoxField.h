#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <optional>
#include <vector>

#include "physics/Geometry.h"

namespace tessaroon {

/// A landscape's worth of boxes, sorted into a flat grid so that those near a spot are found at
/// once. It is far quicker to set up than a tree over their triangles.
class BoxField {
public:
    explicit BoxField(std::vector<Bounds> contents);

    const Bounds& bounds() const { return whole; }

    /// Visits each box that touches the region, once.
    template <class Visit>
    void forEachIn(const Bounds& region, Visit visit) const {
        if (!region.touches(whole)) return;
        forEachCell(region, [&](int cell) {
            for (std::uint32_t entry = starts[cell]; entry < starts[cell + 1]; ++entry) {
                const Bounds& box = boxes[entries[entry]];
                if (!box.touches(region)) continue;
                if (indexOf(cellAt(glm::max(box.min, region.min))) == cell) visit(box);
            }
        });
    }

    std::optional<Crossing> firstCrossing(Vec3 from, Vec3 to) const;
    std::optional<Overlap> deepestOverlap(const Capsule& capsule) const;

private:
    static constexpr float cellSize = 2;

    glm::ivec2 cellAt(Vec3 point) const {
        const Vec3 inside = (whole.nearestTo(point) - whole.min) / cellSize;
        return {static_cast<int>(inside.x), static_cast<int>(inside.z)};
    }

    int indexOf(glm::ivec2 cell) const { return cell.y * columns + cell.x; }

    template <class Visit>
    void forEachCell(const Bounds& region, Visit visit) const {
        const glm::ivec2 first = cellAt(region.min);
        const glm::ivec2 last = cellAt(region.max);
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column) visit(indexOf({column, row}));
    }

    std::vector<Bounds> boxes;
    Bounds whole;
    int columns = 0;
    std::vector<std::uint32_t> starts;   ///< Where each cell's run of `entries` begins.
    std::vector<std::uint32_t> entries;  ///< Indices into `boxes`.
};

}  // namespace tessaroon
