/*
 * Turns the columns drawn with certain characters into a trigger volume. onLoad has to place the
 * object within the zone first, because the boxes are then rewritten from the map's space into the
 * object's own.
 */
#include "blocks/MapZone.h"

#include "base/Ranges.h"
#include "blocks/BlockMap.h"
#include "blocks/Landscape.h"
#include "physics/BlockCollider.h"
#include "scene/Schema.h"

namespace tessaroon {

void MapZone::describe(Schema<MapZone>& schema) {
    schema.field("map", &MapZone::map);
    schema.field("cells", &MapZone::cells, required);
}

void MapZone::onLoad() {
    BlockMap& land = BlockMap::of(*this, map);
    std::vector<Bounds> boxes = land.landscape().zone(cells);
    if (boxes.empty()) where().fail("the map " + land.map + " has no ground of '" + cells + "'");

    // Ranks boxes by their narrower side: 5 by 6 beats 20 by 2.
    const auto roominess = [](const Bounds& box) { return std::min(box.size().x, box.size().z); };
    Vec3 middle = ranges::max(boxes, {}, roominess).center();
    middle.y = land.landscape().groundAt(middle).value_or(middle.y);
    transform().setPosition(land.transform().toWorld(middle));
    transform().setRotation(land.transform().rotation());

    for (Bounds& box : boxes) {
        // Two corners are enough, as the object has taken on the map's rotation and the boxes stay
        // aligned with its axes.
        box = Bounds::between(transform().toLocal(land.transform().toWorld(box.min)),
                              transform().toLocal(land.transform().toWorld(box.max)));
    }
    auto& volume = object().add<BlockCollider>();
    volume.trigger = true;
    volume.setBoxes(std::move(boxes));
}

}  // namespace tessaroon
