#include "Engine.h"

#include "audio/Audio.h"
#include "audio/Components.h"
#include "navigation/Components.h"
#include "physics/Components.h"
#include "physics/Physics.h"
#include "scene/Scene.h"

namespace tessaroon {

Engine::Engine(Context& shared) : context(shared) {
    registerPhysicsComponents(context.registry());
    registerNavigationComponents(context.registry());
    registerAudioComponents(context.registry());
}

void Engine::advance(double realSeconds) {
    Scene& scene = context.scene();
    context.clock.beginFrame(realSeconds);
    while (context.clock.nextStep()) {
        scene.runStep();
        context.service<Physics>().step();
    }
    scene.runFrame();
    scene.endFrame();
    context.service<Audio>().update();
}

}  // namespace tessaroon
