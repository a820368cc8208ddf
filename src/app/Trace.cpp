/*
 * Opening the file is what switches recording on: with an empty path it stays closed, and record()
 * returns before it looks for a camera.
 */
#include "Trace.h"

#include <fmt/core.h>

#include "physics/Body.h"
#include "render/Camera.h"
#include "scene/Scene.h"

namespace tessaroon {

Trace::Trace(const std::string& path) {
    if (path.empty()) return;
    file.open(path);
    if (!file) throw std::runtime_error(fmt::format("Cannot write to '{}'.", path));
}

void Trace::record(Context& context) {
    const Handle<Camera> camera = file.is_open() ? Camera::main(context) : nullptr;
    if (!camera) return;
    const Vec3 at = camera->transform().position();
    const Vec3 turn = camera->transform().eulerAngles();
    // Yaw (turn.y) goes before pitch (turn.x). The flush lets a reader follow along while the game
    // runs.
    file << fmt::format("{:.2f} {:.2f} {:.2f} {:.1f} {:.1f} {}\n", at.x, at.y, at.z, turn.y, turn.x,
                        context.scene().findAll<Body>().size())
         << std::flush;
}

}  // namespace tessaroon
