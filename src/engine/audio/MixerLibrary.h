#pragma once

#include <SDL_mixer.h>

namespace tessaroon {

/// The functions of SDL_mixer that the speaker calls.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_VolumeMusic) musicVolume;
    decltype(&Mix_LoadWAV) loadEffect;
    decltype(&Mix_FreeChunk) freeEffect;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Volume) channelVolume;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_GroupOldest) groupOldest;
};

/// Null where the library cannot be found. It stays loaded until the program ends.
const MixerLibrary* mixerLibrary();

}  // namespace tessaroon
