#include <dlfcn.h>

#include "audio/MixerLibrary.h"

namespace tessaroon {

namespace {

/// Loaded as the sound device opens instead of with the program: with the many libraries that it
/// loads in its turn, for kinds of sound that the game never plays, it would add a quarter to the
/// time that every start spends loading libraries.
MixerLibrary load(void* library) {
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    MixerLibrary mixer{};
    const bool found =
        find(mixer.openAudioDevice, "Mix_OpenAudioDevice") &&
        find(mixer.allocateChannels, "Mix_AllocateChannels") &&
        find(mixer.closeAudio, "Mix_CloseAudio") && find(mixer.loadMusic, "Mix_LoadMUS") &&
        find(mixer.freeMusic, "Mix_FreeMusic") && find(mixer.playMusic, "Mix_PlayMusic") &&
        find(mixer.musicVolume, "Mix_VolumeMusic") && find(mixer.loadEffect, "Mix_LoadWAV") &&
        find(mixer.freeEffect, "Mix_FreeChunk") && find(mixer.playChannel, "Mix_PlayChannel") &&
        find(mixer.channelVolume, "Mix_Volume") && find(mixer.haltChannel, "Mix_HaltChannel") &&
        find(mixer.groupAvailable, "Mix_GroupAvailable") &&
        find(mixer.groupOldest, "Mix_GroupOldest");
    return found ? mixer : MixerLibrary{};
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    static const MixerLibrary mixer = library ? load(library) : MixerLibrary{};
    return mixer.openAudioDevice ? &mixer : nullptr;
}

}  // namespace tessaroon
