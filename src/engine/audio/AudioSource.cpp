/*
 * Turns the component's settings into requests to the shared Audio service, naming this source in
 * each so that the service can later stop it or say whether it plays. Starting a sound needs an
 * enabled component on an active object; stopping has no such condition.
 */
#include "audio/AudioSource.h"

#include <cmath>

#include "audio/Audio.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip);
    schema.field("loop", &AudioSource::loop);
    schema.field("volume", &AudioSource::volume);
    schema.field("playOnStart", &AudioSource::playOnStart);
    schema.method("play", &AudioSource::play);
    schema.method("playOnce", &AudioSource::playOnce);
    schema.method("stop", &AudioSource::stop);
}

void AudioSource::play() {
    playAfter(0s);
}

void AudioSource::playAfter(Seconds delay) {
    if (!canPlay()) return;
    // A fixed moment in real time, so slowing or holding scaled time does not put the sound off.
    const double beginsAt = clock().realNow() + delay.count();
    service<Audio>().add({.source = this, .clip = clip.name, .loop = loop, .beginsAt = beginsAt});
}

void AudioSource::playOnce(const SoundClip& shot) {
    if (canPlay()) service<Audio>().add({.source = this, .clip = shot.name, .oneShot = true});
}

void AudioSource::stop() {
    service<Audio>().stop(*this);
}

bool AudioSource::playing() const {
    return service<Audio>().playing(*this);
}

void AudioSource::fadeTo(float target, Seconds time) {
    start(fade(target, time));
}

void AudioSource::onEnable() {
    if (playOnStart) play();
}

void AudioSource::onDisable() {
    stop();
}

/// Not `running()`: another component's onWake may come before this one's.
bool AudioSource::canPlay() const {
    return enabled() && object().active();
}

Routine AudioSource::fade(float target, Seconds time) {
    // Taking a new number retires an older fade: it sees the change when it next resumes and ends
    // before it writes `volume` again.
    const int thisFade = ++latestFade;
    const float from = volume;
    for (float passed = deltaTime(); passed < time.count(); passed += deltaTime()) {
        volume = std::lerp(from, target, passed / time.count());
        co_await nextFrame;
        if (thisFade != latestFade) co_return;
    }
    // Lands exactly on the target, at once if `time` is 0, as the loop is then skipped.
    volume = target;
}

}  // namespace tessaroon
