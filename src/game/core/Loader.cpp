/*
 * Forwards to the current context's scene, so callers need no component of their own.
 */
#include "core/Loader.h"

#include "scene/Scene.h"

namespace tessaroon {

void Loader::Load(const std::string& scene) {
    Context::current().scene().load(scene);
}

const std::string& Loader::SceneName() {
    return Context::current().scene().name();
}

}  // namespace tessaroon
