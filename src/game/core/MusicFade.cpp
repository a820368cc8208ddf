/*
 * Replaces a source's music with a short dip in volume.
 */
#include "core/MusicFade.h"

#include "audio/AudioSource.h"

namespace tessaroon {
namespace {

Routine crossFade(Handle<AudioSource> source) {
    source->fadeTo(0, 0.5s);
    co_await 0.3s;
    // The 0.5 s fade is cut off after 0.3 s, so the volume is set to zero outright before the new
    // clip starts.
    source->volume = 0;
    source->play();
    source->fadeTo(1, 1s);
}

}  // namespace

void switchMusic(AudioSource& source, SoundClip clip) {
    source.clip = std::move(clip);
    source.start(crossFade(source));
}

}  // namespace tessaroon
