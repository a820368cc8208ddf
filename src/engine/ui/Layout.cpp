/*
 * Divides an area into a table with a cell for each child, row by row from the top. Tracks are as
 * long as their biggest child, those of length 0 share what room is left, and `align` then places
 * the whole block.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "base/Ranges.h"
#include "scene/Schema.h"

namespace tessaroon {

constexpr auto namesOf(Layout::Flow /*tag*/) {
    return std::array{"row", "column", "grid"};
}

namespace {

constexpr int mostColumns = 100;

/// Shares the room that is left among the tracks without a size, and returns the length of all.
float stretch(std::vector<float>& tracks, float room, float gap) {
    // Gaps lie only between tracks, so there must be at least one track; `cells` returns early
    // when there are no children.
    const float taken =
        std::accumulate(tracks.begin(), tracks.end(), gap * static_cast<float>(tracks.size() - 1));
    const auto stretching = static_cast<float>(ranges::count(tracks, 0.0F));
    // With a room of 300, a gap of 10 and tracks of 100, 0 and 0, 120 is taken and each zero
    // becomes 90. Without room to share they stay 0.
    if (stretching == 0 || taken >= room) return taken;
    ranges::replace(tracks, 0.0F, (room - taken) / stretching);
    return room;
}

}  // namespace

void Layout::describe(Schema<Layout>& schema) {
    schema.field("flow", &Layout::flow);
    schema.field("columns", &Layout::columns);
    schema.field("gap", &Layout::gap);
    schema.field("align", &Layout::align);
}

std::vector<Area> Layout::cells(const Area& area, const std::vector<Vec2>& childSizes) const {
    const std::size_t count = childSizes.size();
    if (count == 0) return {};
    std::size_t across = flow == Flow::Row ? count : 1;
    if (flow == Flow::Grid) across = std::clamp(columns, 1, mostColumns);

    std::vector<float> widths(across);
    // Rounds up: 5 children in 2 columns make 3 rows.
    std::vector<float> heights((count + across - 1) / across);
    for (std::size_t i = 0; i < count; ++i) {
        widths[i % across] = std::max(widths[i % across], childSizes[i].x);
        heights[i / across] = std::max(heights[i / across], childSizes[i].y);
    }
    // `stretch` also changes the tracks in place, so it has to run before the loops below read
    // them.
    const Area block = anchored(
        {stretch(widths, area.size().x, gap), stretch(heights, area.size().y, gap)}, align, area);

    std::vector<Area> all;
    float top = block.high.y;
    for (const float height : heights) {
        float left = block.low.x;
        for (const float width : widths) {
            all.push_back({{left, top - height}, {left + width, top}});
            left += width + gap;
        }
        top -= height + gap;
    }
    // Drops the cells of the last row that have no child, the sixth in that example.
    all.resize(count);
    return all;
}

}  // namespace tessaroon
