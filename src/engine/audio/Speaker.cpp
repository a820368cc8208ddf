#include "audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace tessaroon {
namespace {

constexpr int sampleRate = 32000;  // that of the rendered clips
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 16;
constexpr int forever = -1;

struct Release {
    void operator()(Mix_Music* tune) const { Mix_FreeMusic(tune); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
};

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// A channel that is free or else, so that a new sound is always heard, the one busy for longest.
int takeChannel() {
    constexpr int anyGroup = -1;
    const int free = Mix_GroupAvailable(anyGroup);
    return free >= 0 ? free : std::max(0, Mix_GroupOldest(anyGroup));
}

}  // namespace

struct Speaker::Mixer {
    std::unique_ptr<Mix_Music, Release> tune;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> effects;
    std::array<int, channelCount> effectOn{};
};

std::unique_ptr<Speaker> Speaker::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : mixer(std::make_unique<Mixer>()) {}

Speaker::~Speaker() {
    mixer.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::playTune(const std::string& file, bool loop, float volume) {
    mixer->tune.reset(Mix_LoadMUS(file.c_str()));
    setTuneVolume(volume);
    return mixer->tune && Mix_PlayMusic(mixer->tune.get(), loop ? forever : 0) == 0;
}

void Speaker::setTuneVolume(float volume) {
    if (mixer->tune) Mix_VolumeMusic(mixerVolume(volume));
}

void Speaker::stopTune() {
    mixer->tune.reset();
}

bool Speaker::playEffect(int number, const std::string& file, bool loop, float volume) {
    auto& effect = mixer->effects[file];
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
    if (!effect) return false;

    const int channel = takeChannel();
    mixer->effectOn.at(channel) = number;
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, effect.get(), loop ? forever : 0) >= 0;
}

void Speaker::setEffectVolume(int number, float volume) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (mixer->effectOn[channel] == number) Mix_Volume(channel, mixerVolume(volume));
    }
}

void Speaker::stopEffect(int number) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (mixer->effectOn[channel] == number) Mix_HaltChannel(channel);
    }
}

}  // namespace tessaroon
