/*
 * Plays sound through SDL_mixer, reached by way of the function table from mixerLibrary.
 * Speaker::open starts SDL's audio and the device, and the destructor undoes both in reverse. The
 * one tune has a player of its own, while effects share a fixed set of channels; `effectOn` ties
 * each channel to the caller's number, by which volume changes and stops find it.
 */
#include "audio/Speaker.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>

#include "audio/MixerLibrary.h"

namespace tessaroon {
namespace {

constexpr int sampleRate = 32000;  // that of the rendered clips
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 16;
constexpr int forever = -1;

struct Release {
    const MixerLibrary* mix;

    void operator()(Mix_Music* tune) const { mix->freeMusic(tune); }
    void operator()(Mix_Chunk* effect) const { mix->freeEffect(effect); }
};

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// A channel that is free or else, so that a new sound is always heard, the one busy for longest.
int takeChannel(const MixerLibrary& mix) {
    constexpr int anyGroup = -1;
    const int free = mix.groupAvailable(anyGroup);
    return free >= 0 ? free : std::max(0, mix.groupOldest(anyGroup));
}

}  // namespace

struct Speaker::Mixer {
    explicit Mixer(const MixerLibrary& library) : mix(library) {}

    const MixerLibrary& mix;
    std::unique_ptr<Mix_Music, Release> tune{nullptr, {&mix}};
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects;
    // The number last played on each channel; it stays after the sound has ended, until the
    // channel is taken again.
    std::array<int, channelCount> effectOn{};
};

std::unique_ptr<Speaker> Speaker::open() {
    const MixerLibrary* mix = mixerLibrary();
    if (!mix || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (mix->openAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) != 0) {
        // Balances the successful SDL_InitSubSystem, since no Speaker will exist to do so.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->allocateChannels(channelCount);
    return std::unique_ptr<Speaker>(new Speaker(*mix));
}

Speaker::Speaker(const MixerLibrary& mix) : mixer(std::make_unique<Mixer>(mix)) {}

Speaker::~Speaker() {
    const MixerLibrary& mix = mixer->mix;
    // Tunes and effects must be freed while the device is still open. The function table outlives
    // the mixer, so `mix` stays valid.
    mixer.reset();
    mix.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::playTune(const std::string& file, bool loop, float volume) {
    // The new tune is loaded before the old one is freed, which also stops the old one. If loading
    // fails, nothing plays.
    mixer->tune.reset(mixer->mix.loadMusic(file.c_str()));
    setTuneVolume(volume);
    return mixer->tune && mixer->mix.playMusic(mixer->tune.get(), loop ? forever : 0) == 0;
}

void Speaker::setTuneVolume(float volume) {
    if (mixer->tune) mixer->mix.musicVolume(mixerVolume(volume));
}

void Speaker::stopTune() {
    mixer->tune.reset();
}

bool Speaker::playEffect(int number, const std::string& file, bool loop, float volume) {
    const MixerLibrary& mix = mixer->mix;
    auto& effect = mixer->effects.try_emplace(file, nullptr, Release{&mix}).first->second;
    // A failed load leaves an empty entry, so the next call for this file tries again.
    if (!effect) effect.reset(mix.loadEffect(file.c_str()));
    if (!effect) return false;

    const int channel = takeChannel(mix);
    // Overwrites the number of a sound that is cut off here, so later calls with the old number
    // leave this channel alone.
    mixer->effectOn.at(channel) = number;
    mix.channelVolume(channel, mixerVolume(volume));
    return mix.playChannel(channel, effect.get(), loop ? forever : 0) >= 0;
}

void Speaker::setEffectVolume(int number, float volume) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (mixer->effectOn[channel] == number)
            mixer->mix.channelVolume(channel, mixerVolume(volume));
    }
}

void Speaker::stopEffect(int number) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (mixer->effectOn[channel] == number) mixer->mix.haltChannel(channel);
    }
}

}  // namespace tessaroon
