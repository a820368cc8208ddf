#pragma once

#include "blocks/Structure.h"

namespace tessaroon {

/// A roof that fills a box.
struct Roof {
    BlockBox box;
    const BlockKind* wall = nullptr;   ///< Of the gable ends.
    const BlockKind* edge = nullptr;   ///< Of the eaves and the underside.
    const BlockKind* attic = nullptr;  ///< Unseen filling, which casts the roof's shadow.
};

/// Two slopes, with the ridge running east to west or else south to north.
void addGableRoof(Structure& structure, const Roof& roof, bool ridgeEastWest);

/// Four slopes; over a square they meet in a point.
void addHipRoof(Structure& structure, const Roof& roof);

}  // namespace tessaroon
