// What the driver sees of the game.

#include "Driver.h"
#include "audio/Audio.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/Window.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/Display.h"
#include "ui/Joystick.h"
#include "world/movement/FirstPersonController.h"

namespace tessaroon {

// Reads without running a frame, so two calls in a row see the same moment. The player's position
// stays empty if no object is tagged "Player".
GameState Driver::state() {
    const Scene& scene = context().scene();
    const Display& display = context().service<Display>();
    GameState state{.scene = scene.name(),
                    .time = context().clock.now(),
                    .canMove = canMove(),
                    .texts = display.shownTexts(),
                    .music = context().service<Audio>().music()};
    if (const auto player = scene.findTagged("Player"))
        state.player = player->transform().position();
    for (const PressableButton& pressable : display.pressableButtons()) {
        GameState::Button button{
            pressable.button->object().path(), pressable.label, {}, pressable.rect};
        for (const Call& call : pressable.button->onPress.list)
            button.calls.push_back(call.describe());
        state.buttons.push_back(std::move(button));
    }
    return state;
}

// Pilot asks this around each frame of a walk, so a hold on the clock or a vanished joystick ends
// the walk. A player without a FirstPersonController counts as able to move, since there is
// nothing that could ignore the stick.
bool Driver::canMove() {
    const Scene& scene = context().scene();
    const Handle<Object> player = scene.findTagged("Player");
    if (!player || !scene.find<Joystick>() || context().clock.holds > 0) return false;
    const auto controller = player->get<FirstPersonController>();
    return !controller || controller->heedsStick();
}

void Driver::paint(const std::optional<Viewpoint>& viewpoint) {
    context();
    // Opened on first need, so a run that takes no pictures never opens a window.
    if (!window) window = std::make_unique<Window>(Window::Kind::Offscreen, size);
    if (!viewpoint) return run.engine().draw();

    const Handle<Camera> camera = Camera::main();
    if (!camera) throw DriveError("there is no camera");
    Transform& eye = camera->transform();
    // The local pose is kept because setPosition and lookAt overwrite it. Putting it back after
    // drawing lets the game go on as if the camera had not moved.
    const Vec3 position = eye.localPosition();
    const Quat rotation = eye.localRotation();
    eye.setPosition(viewpoint->from);
    eye.lookAt(viewpoint->towards);
    run.engine().draw();
    eye.setLocalPosition(position);
    eye.setLocalRotation(rotation);
}

// Draws the present moment without advancing the clock.
void Driver::shot(const std::string& file, const std::optional<Viewpoint>& viewpoint) {
    paint(viewpoint);
    context().service<Renderer>().capture(file);
}

int Driver::draw(int frames, const std::optional<Viewpoint>& viewpoint) {
    // At 60 frames a second the limit of a day is about 5.18 million frames. Zero is allowed:
    // nothing is drawn, and the renderer's present count is returned.
    if (frames < 0 || frames * frameLength > longestWait)
        throw DriveError("the number of frames is out of range");
    while (frames-- > 0) {
        frame();
        // Has to come before present(), as it is what opens the window on the first round.
        paint(viewpoint);
        window->present();
    }
    return static_cast<int>(context().service<Renderer>().triangles());
}

}  // namespace tessaroon
