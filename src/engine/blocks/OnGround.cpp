/*
 * Turns a cell, a mark or the object's own position into a point in the map's local space, then
 * sets the object on the ground there.
 */
#include "blocks/OnGround.h"

#include "blocks/BlockMap.h"
#include "blocks/Landscape.h"
#include "scene/Schema.h"

namespace tessaroon {

void OnGround::describe(Schema<OnGround>& schema) {
    schema.field("map", &OnGround::map);
    schema.field("mark", &OnGround::mark);
    schema.field("cell", &OnGround::cell);
    schema.field("offset", &OnGround::offset);
    schema.field("lift", &OnGround::lift);
}

Vec3 OnGround::placeOn(BlockMap& land) const {
    const MapPlan& plan = land.landscape().plan;
    if (cell) return plan.middleOf(*cell);
    if (mark.empty()) return land.transform().toLocal(transform().position());
    // A mark of more than one character counts as not found, so loading fails with the message
    // below.
    const std::optional<Vec3> found = mark.size() == 1 ? plan.find(mark[0]) : std::nullopt;
    if (!found) where().fail("there is no '" + mark + "' on the map " + land.map);
    return *found;
}

void OnGround::onLoad() {
    BlockMap& land = BlockMap::of(*this, map);
    const Vec3 place = placeOn(land) + Vec3{offset.x, 0, offset.y};
    const std::optional<float> ground = land.landscape().groundAt(place);
    if (!ground) where().fail("the map " + land.map + " has no ground under " + object().name);
    // The lift is added after the change to world space, so a turned or scaled map does not alter
    // it.
    transform().setPosition(land.transform().toWorld({place.x, *ground, place.z}) +
                            axes::up * lift);
}

}  // namespace tessaroon
