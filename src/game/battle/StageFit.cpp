#include "battle/StageFit.h"

#include <algorithm>

#include "render/Model.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

/// How far a creature's height is drawn toward the height of the room.
constexpr float evening = 0.6F;

}  // namespace

void StageFit::describe(Schema<StageFit>& schema) {
    schema.field("room", &StageFit::room, required);
}

void StageFit::onWake() {
    fit();
}

void StageFit::fit() {
    if (!rest) rest = transform().localPosition();
    transform().setLocalPosition(*rest);
    transform().setLocalScale(Vec3(1));
    const Bounds bounds = object().getBelow<Model>()->bounds();
    const float height = bounds.max.y - transform().position().y;
    const float wanted = std::min(blend(height, room.y, evening), room.y);
    // What reaches toward the camera looks as wide as what reaches sideways.
    const float width = std::max(bounds.size().x, bounds.size().z);
    const float scale = std::min(wanted / height, room.x / width);
    transform().setLocalScale(Vec3(scale));

    const float overhang = blend(bounds.min.x, bounds.max.x, 0.5F) - transform().position().x;
    transform().setPosition(transform().position() - axes::right * (overhang * scale));
}

}  // namespace tessaroon
