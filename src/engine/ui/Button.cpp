#include "ui/Button.h"

#include <cmath>

#include "audio/AudioSource.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Display.h"

namespace tessaroon {

namespace {

constexpr float pressDepth = 8;     ///< How much narrower it gets while it is held.
constexpr float springTime = 0.2F;  ///< How long it takes to spring back.
constexpr float springTurn = 4.7F;  ///< Radians: one overshoot, ending at rest.

/// Plays the sounds of all buttons, since a press may hide its button or leave the scene.
class Clicker {
public:
    void play(const SoundClip& clip, Scene& scene) {
        if (!source) {
            source = scene.create("ButtonSounds").add<AudioSource>();
            source->object().keepAcrossScenes();
        }
        source->playOnce(clip);
    }

private:
    Handle<AudioSource> source;
};

}  // namespace

void Button::describe(Schema<Button>& schema) {
    schema.field("interactable", &Button::interactable);
    schema.field("onPress", &Button::onPress);
    schema.field("sound", &Button::sound);
    schema.method("setInteractable", &Button::setInteractable);
}

void Button::arrange(Placement& placement) {
    if (!interactable) placement.dull = true;

    const float sprung = static_cast<float>(clock().realNow() - releasedAt) / springTime;
    float pressed = sprung < 1 ? (1 - sprung) * std::cos(sprung * springTurn) : 0;
    if (held && fingerInside) pressed = 1;

    // One that covers the screen, as a backdrop does, must not draw back from its edges.
    if (pressed != 0 && placement.size.y < Display::referenceSize.y) {
        placement.scaleAndTurn(
            Vec2{1 - pressed * pressDepth / std::max(placement.size.x, 4 * pressDepth)});
    }
}

void Button::fingerDown(const Touch& /*touch*/) {
    held = interactable;
    fingerInside = true;
}

void Button::fingerMoved(const Touch& touch) {
    fingerInside = touch.area.contains(touch.point);
}

void Button::fingerUp(const Touch& touch) {
    if (!std::exchange(held, false) || !interactable || !touch.area.contains(touch.point)) return;
    releasedAt = clock().realNow();
    if (sound) service<Clicker>().play(sound, scene());
    onPress();
}

void Button::onDisable() {
    held = false;
}

}  // namespace tessaroon
