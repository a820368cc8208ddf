#pragma once

#include <array>

#include "ui/Area.h"

namespace tessaroon {

/// The point, edge or whole of an area that something keeps to. The `Fill` anchors are for what
/// stretches along an edge or through the middle.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
    FillRow,
    FillColumn,
};

constexpr auto namesOf(Anchor /*tag*/) {
    return std::array{"center",   "left",       "right",       "top",       "bottom",  "topLeft",
                      "topRight", "bottomLeft", "bottomRight", "fill",      "fillTop", "fillBottom",
                      "fillLeft", "fillRight",  "fillRow",     "fillColumn"};
}

/// The middle of what the anchor stands for, in shares of an area from its bottom left.
Vec2 pointOf(Anchor anchor);

/// An area of that size, at the anchor within another.
Area anchored(Vec2 size, Anchor anchor, const Area& within);

}  // namespace tessaroon
