#include "Engine.h"

#include "scene/Scene.h"

namespace tessaroon {

Engine::Engine(Context& shared) : context(shared) {}

void Engine::advance(double realSeconds) {
    Scene& scene = context.scene();
    context.clock.beginFrame(realSeconds);
    while (context.clock.nextStep()) {
        scene.runStep();
    }
    scene.runFrame();
    scene.endFrame();
}

}  // namespace tessaroon
