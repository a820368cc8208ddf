/*
 * Fills the table of mixer functions from symbols linked into the program, so it is never null
 * here.
 */
#include "audio/MixerLibrary.h"

namespace tessaroon {

// The browser build links the library in.
const MixerLibrary* mixerLibrary() {
    // Follows the member order of MixerLibrary; several entries share a type, so swapping them
    // would still compile.
    static const MixerLibrary mixer{&Mix_OpenAudioDevice, &Mix_AllocateChannels, &Mix_CloseAudio,
                                    &Mix_LoadMUS,         &Mix_FreeMusic,        &Mix_PlayMusic,
                                    &Mix_VolumeMusic,     &Mix_LoadWAV,          &Mix_FreeChunk,
                                    &Mix_PlayChannel,     &Mix_Volume,           &Mix_HaltChannel,
                                    &Mix_GroupAvailable,  &Mix_GroupOldest};
    return &mixer;
}

}  // namespace tessaroon
