/*
 * Sorts boxes into a grid of square cells over x and z with a counting sort, then answers line and
 * capsule queries by reading just the cells that a region covers. The constructor lays out
 * `starts` and `entries`, and both queries read them through forEachIn.
 */
#include "physics/BoxField.h"

#include <numeric>

namespace tessaroon {

BoxField::BoxField(std::vector<Bounds> contents) : boxes(std::move(contents)) {
    if (!boxes.empty()) whole = boxes.front();
    for (const Bounds& box : boxes) whole = whole.joined(box);
    const glm::ivec2 last = cellAt(whole.max);
    columns = last.x + 1;

    // One slot more than there are cells, so that starts[cell + 1] exists for the last cell too.
    starts.resize(indexOf(last) + 2);
    for (const Bounds& box : boxes) forEachCell(box, [&](int cell) { ++starts[cell]; });
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    entries.resize(starts.back());
    // Each run is filled from its end backwards, which turns the sums into beginnings: counts 2,
    // 0, 1 sum to 2, 2, 3 and end up as 0, 2, 2, with the spare slot still at 3.
    for (std::uint32_t index = 0; index < boxes.size(); ++index)
        forEachCell(boxes[index], [&](int cell) { entries[--starts[cell]] = index; });
}

std::optional<Crossing> BoxField::firstCrossing(Vec3 from, Vec3 to) const {
    // A long line is searched piece by piece, so that only the cells along it are read.
    const Vec3 line = to - from;
    const int pieces = 1 + static_cast<int>(glm::length(Vec2{line.x, line.z}) / (2 * cellSize));
    std::optional<Crossing> first;
    Vec3 start = from;
    for (int piece = 1; piece <= pieces; ++piece) {
        const float share = static_cast<float>(piece) / static_cast<float>(pieces);
        const Vec3 end = from + line * share;
        forEachIn(Bounds::between(start, end), [&](const Bounds& box) {
            // Tested against the whole line, not the piece, so that shares from different pieces
            // can be compared.
            const auto found = crossing(box, from, to);
            if (found && (!first || found->share < first->share)) first = found;
        });
        // A crossing beyond this piece's end may still be beaten by a box found in a later piece.
        if (first && first->share <= share) break;
        start = end;
    }
    return first;
}

std::optional<Overlap> BoxField::deepestOverlap(const Capsule& capsule) const {
    std::optional<Overlap> deepest;
    forEachIn(capsule.bounds(), [&](const Bounds& box) {
        const auto found = overlap(box, capsule);
        if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
    });
    return deepest;
}

}  // namespace tessaroon
