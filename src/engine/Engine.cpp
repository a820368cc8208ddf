/*
 * Runs a context's frames in two halves: advance() moves the logic on, and draw() poses and
 * renders what it left. Both work on services looked up in the shared context, so the engine keeps
 * no state of its own. resize() stores the size that draw() later hands to the renderer.
 */
#include "Engine.h"

#include <utility>

#include "animation/Animator.h"
#include "animation/Components.h"
#include "audio/Audio.h"
#include "audio/Components.h"
#include "base/Heap.h"
#include "blocks/Components.h"
#include "input/Input.h"
#include "navigation/Components.h"
#include "physics/Components.h"
#include "physics/Physics.h"
#include "render/Components.h"
#include "render/Gl.h"
#include "render/Renderer.h"
#include "scene/Scene.h"
#include "ui/Components.h"
#include "ui/Display.h"
#include "ui/Sprites.h"

namespace tessaroon {

Engine::Engine(Context& shared) : context(shared) {
    keepFreedMemory();
    registerPhysicsComponents(context.registry());
    registerNavigationComponents(context.registry());
    registerAnimationComponents(context.registry());
    registerBlockComponents(context.registry());
    registerAudioComponents(context.registry());
    registerDisplayComponents(context.registry());
    registerRenderComponents(context.registry());
    // Looks up Sprites only when a texture is asked for. It refers to the context rather than to
    // this engine, so the context has to outlive its use.
    context.service<Renderer>().spriteTexture = [&shared](const std::string& sprite) {
        const Vec2 pixels{256};
        return shared.service<Sprites>().texture(sprite, pixels, true);
    };
}

void Engine::advance(double realSeconds) {
    Scene& scene = context.scene();
    context.clock.beginFrame(realSeconds);
    context.service<Input>().beginFrame();
    // A frame may run no step, one or several, as the clock decides; physics follows the scene's
    // logic in each.
    while (context.clock.nextStep()) {
        scene.runStep();
        context.service<Physics>().step();
    }
    scene.runFrame();
    context.service<Animation>().advance();
    // A count that changes across endFrame() means that a scene was loaded there, and only then is
    // freed memory given back.
    const int loads = scene.loads();
    scene.endFrame();
    if (scene.loads() != loads) returnFreedMemory();
    context.service<Audio>().update();
}

void Engine::resize(glm::ivec2 size, float pointSize) {
    auto& display = context.service<Display>();
    display.screenSize = size;
    display.pointSize = pointSize;
}

void Engine::draw() {
    auto& display = context.service<Display>();
    context.service<Animation>().pose();
    context.service<Renderer>().draw(display.screenSize,
                                     [&](bool upsideDown) { display.draw(upsideDown); });
}

void Engine::drawOnly(std::function<bool(std::size_t program)> draws) {
    gl::Mesh::setGate(std::move(draws));
    draw();
    // An empty gate lifts the restriction, so that later draws are not held to `draws`.
    gl::Mesh::setGate({});
}

}  // namespace tessaroon
