#pragma once

#include <vector>

#include "scene/Component.h"
#include "ui/Anchor.h"

namespace tessaroon {

/// Lines up the active children of its object, giving each a cell in place of the whole area.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Row;
    int columns = 2;  ///< Of a grid.
    float gap = 12;
    Anchor align = Anchor::Center;  ///< Where the cells lie when they do not fill the area.

    static void describe(Schema<Layout>& schema);

    /// A row or column of cells is as big as its biggest child. Those whose children all stretch
    /// share the room that is left.
    std::vector<Area> cells(const Area& area, const std::vector<Vec2>& childSizes) const;
};

}  // namespace tessaroon
