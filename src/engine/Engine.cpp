#include "Engine.h"

#include "audio/Audio.h"
#include "audio/Components.h"
#include "scene/Scene.h"

namespace tessaroon {

Engine::Engine(Context& shared) : context(shared) {
    registerAudioComponents(context.registry());
}

void Engine::advance(double realSeconds) {
    Scene& scene = context.scene();
    context.clock.beginFrame(realSeconds);
    while (context.clock.nextStep()) {
        scene.runStep();
    }
    scene.runFrame();
    scene.endFrame();
    context.service<Audio>().update();
}

}  // namespace tessaroon
