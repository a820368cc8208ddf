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
    const Bounds bounds = object().getBelow<Model>()->bounds();
    const float height = bounds.max.y - transform().position().y;
    const float wanted = std::min(blend(height, room.y, evening), room.y);
    transform().setLocalScale(Vec3(std::min(wanted / height, room.x / bounds.size().x)));
}

}  // namespace tessaroon
