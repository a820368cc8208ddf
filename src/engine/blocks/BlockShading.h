#pragma once

#include <vector>

#include "blocks/BlockGrid.h"

namespace tessaroon {

/// What the surroundings do to the light at a point of a face. Each is from 0 to 1.
struct BakedLight {
    float open = 1;  ///< Less in corners.
    float sun = 1;   ///< 0 in a cast shadow.
    float lamp = 0;
    float tone = 0.5F;  ///< From a cool to a warm tint; for water, from the shore to the deep.
};

/// Works out corner shade, cast shadows and lamplight in one area of a grid.
class BlockShading {
public:
    BlockShading(const BlockGrid& blocks, const ColumnArea& area, Vec3 towardsSun);

    BakedLight at(const BlockFace& face, Vec3 point) const;

private:
    bool blocked(Vec3 point) const;
    float openness(Vec3 point, Vec3 normal) const;
    float sunshine(Vec3 point) const;
    float lamplight(Vec3 point, Vec3 normal) const;
    float deepness(Vec3 point) const;

    const BlockGrid& grid;
    Vec3 toSun;
    float skyline = 0;  ///< Above it nothing can cast a shadow on the area.
    std::vector<BlockBox> lamps;
};

}  // namespace tessaroon
