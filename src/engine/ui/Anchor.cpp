/*
 * Turns an anchor into shares of an area, then uses the same shares to set a box of a given size
 * within another area.
 */
#include "ui/Anchor.h"

namespace tessaroon {

Vec2 pointOf(Anchor anchor) {
    using enum Anchor;
    const auto isAny = [anchor](auto... anchors) { return ((anchor == anchors) || ...); };
    Vec2 point{0.5F};
    if (isAny(Left, TopLeft, BottomLeft, FillLeft)) point.x = 0;
    if (isAny(Right, TopRight, BottomRight, FillRight)) point.x = 1;
    if (isAny(Bottom, BottomLeft, BottomRight, FillBottom)) point.y = 0;
    if (isAny(Top, TopLeft, TopRight, FillTop)) point.y = 1;
    return point;
}

Area anchored(Vec2 size, Anchor anchor, const Area& within) {
    // TopRight is (1, 1): 20 wide in a room that ends at 100 starts at 80.
    const Vec2 low = within.at(pointOf(anchor)) - size * pointOf(anchor);
    return {low, low + size};
}

}  // namespace tessaroon
