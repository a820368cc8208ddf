#include "Engine.h"

#include "audio/Audio.h"
#include "audio/Components.h"
#include "navigation/Components.h"
#include "physics/Components.h"
#include "physics/Physics.h"
#include "input/Input.h"
#include "render/Components.h"
#include "scene/Scene.h"
#include "ui/Components.h"

namespace tessaroon {

Engine::Engine(Context& shared) : context(shared) {
    registerPhysicsComponents(context.registry());
    registerNavigationComponents(context.registry());
    registerAudioComponents(context.registry());
    registerDisplayComponents(context.registry());
    registerRenderComponents(context.registry());
}

void Engine::advance(double realSeconds) {
    Scene& scene = context.scene();
    context.clock.beginFrame(realSeconds);
    context.service<Input>().beginFrame();
    while (context.clock.nextStep()) {
        scene.runStep();
        context.service<Physics>().step();
    }
    scene.runFrame();
    scene.endFrame();
    context.service<Audio>().update();
}

}  // namespace tessaroon
