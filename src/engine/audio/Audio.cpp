/*
 * Keeps the list of sounds by the clock and passes it on to the speaker if there is one. add()
 * begins a sound at once or leaves it waiting with number 0; update() begins waiting ones when
 * they are due and their file is ready, and drops those that are over. Numbering, counting and
 * ending need no speaker, so a silent run keeps the same books.
 */
#include "audio/Audio.h"

#include <algorithm>

#include "audio/AudioSource.h"
#include "audio/SoundFiles.h"
#include "audio/Speaker.h"
#include "base/Content.h"
#include "base/Ranges.h"

namespace tessaroon {
namespace {

std::string fileOf(const std::string& clip) {
    return soundFile(builtSoundsFolder(), clip);
}

}  // namespace

Audio::Audio(Context& shared) : context(shared) {}

// Defined here because the unique_ptr needs the complete Speaker to destroy it.
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!speaker) speaker = Speaker::open();
    return speaker != nullptr;
}

template <class Test>
void Audio::endWhere(Test test) {
    std::erase_if(sounds, [&](const Sound& sound) {
        if (!test(sound)) return false;
        if (speaker && sound.number != 0) speaker->stopEffect(sound.number);
        return true;
    });
}

void Audio::update() {
    // Must come first: it drops sounds whose source is gone, and the loop below reads the volume
    // from the source.
    endWhere([this](const Sound& sound) { return over(sound); });
    for (Sound& sound : sounds) {
        if (sound.number == 0 && sound.beginsAt <= context.clock.realNow() &&
            soundReady(fileOf(sound.clip))) {
            begin(sound);
        }
        if (speaker && sound.number != 0)
            speaker->setEffectVolume(sound.number, sound.source->volume);
    }
    if (speaker) followTune();
}

std::string Audio::music() const {
    const Sound* tune = heardTune();
    return tune && tune->loop ? tune->clip : "";
}

int Audio::timesPlayed(const std::string& clip) const {
    const auto found = playCounts.find(clip);
    return found == playCounts.end() ? 0 : found->second;
}

void Audio::add(Sound sound) {
    if (!sound.oneShot) {
        // Done before the check for an empty clip, so adding an empty one simply ends what the
        // source was playing.
        endWhere([&](const Sound& old) { return old.source == sound.source && !old.oneShot; });
    }
    if (sound.clip.empty()) return;
    sound.tune = context.content().has("music", sound.clip);
    if (sound.beginsAt <= context.clock.realNow() && soundReady(fileOf(sound.clip))) begin(sound);
    sounds.push_back(std::move(sound));
}

void Audio::stop(const AudioSource& source) {
    endWhere([&](const Sound& sound) { return sound.source.get() == &source; });
}

bool Audio::playing(const AudioSource& source) const {
    return ranges::any_of(sounds, [&](const Sound& sound) {
        return sound.source.get() == &source && sound.number != 0;
    });
}

void Audio::begin(Sound& sound) {
    sound.number = ++lastNumber;
    // The sound may begin later than asked if its file was not ready, and over() counts from here.
    sound.beginsAt = context.clock.realNow();
    ++playCounts[sound.clip];
    // A tune is left to followTune(), which plays only the latest.
    if (!speaker || sound.tune) return;
    if (!speaker->playEffect(sound.number, fileOf(sound.clip), sound.loop, sound.source->volume)) {
        reportUnplayable(sound);
    }
}

bool Audio::over(const Sound& sound) {
    // The device runs a little behind the clock, and must not be cut short.
    constexpr double latency = 0.1;

    if (!sound.source) return true;
    if (sound.loop || sound.number == 0) return false;
    // Each clip is measured once and its length kept. One of 2 seconds begun at 10 is over after
    // 12.1.
    const auto [length, fresh] = lengths.try_emplace(sound.clip);
    if (fresh) length->second = measureSound(fileOf(sound.clip)).seconds;
    return context.clock.realNow() > sound.beginsAt + length->second + latency;
}

const Audio::Sound* Audio::heardTune() const {
    const Sound* latest = nullptr;
    for (const Sound& sound : sounds) {
        // Waiting tunes have the number 0 and are never picked.
        if (sound.tune && sound.number > (latest ? latest->number : 0)) latest = &sound;
    }
    return latest;
}

// Compares the tune that should be heard with the one streamed last. If tune 5 stops while tune 3
// is still listed, 3 differs from 5 and is played anew.
void Audio::followTune() {
    const Sound* tune = heardTune();
    if (!tune) {
        speaker->stopTune();
    } else if (tune->number == streamed) {
        speaker->setTuneVolume(tune->source->volume);
    } else if (!speaker->playTune(fileOf(tune->clip), tune->loop, tune->source->volume)) {
        reportUnplayable(*tune);
    }
    // Set even if the tune could not be played, so the failure is reported once and not every
    // frame.
    streamed = tune ? tune->number : 0;
}

void Audio::reportUnplayable(const Sound& sound) const {
    context.log.error("cannot play " + fileOf(sound.clip));
}

}  // namespace tessaroon
