/*
 * Blends the atmosphere by how far the main camera has come along the line between two local
 * points.
 */
#include "world/SkyGradient.h"

#include <algorithm>

#include "render/Atmosphere.h"
#include "render/Camera.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

void SkyGradient::describe(Schema<SkyGradient>& schema) {
    schema.field("from", &SkyGradient::from, required);
    schema.field("to", &SkyGradient::to, required);
}

void SkyGradient::onFrame() {
    const auto camera = Camera::main();
    // Equal points would make the division below zero by zero.
    if (!camera || from == to) return;
    const Vec3 line = to - from;
    // Projects the camera onto the line, ignoring sideways distance. From z 0 to z 10, a camera at
    // z 4 gives 40 / 100 = 0.4; beyond either end the clamp holds 0 or 1.
    const Vec3 travelled = transform().toLocal(camera->transform().position()) - from;
    object().get<Atmosphere>()->blend =
        std::clamp(dot(travelled, line) / dot(line, line), 0.0F, 1.0F);
}

}  // namespace tessaroon
