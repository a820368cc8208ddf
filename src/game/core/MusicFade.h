#pragma once

#include "scene/Assets.h"

namespace tessaroon {

class AudioSource;

/// Gives the source the clip, lets what it was playing die down for 0.3 s, and then fades the clip
/// in from its beginning over 1 s. The fade runs on the source, whatever becomes of the caller.
void switchMusic(AudioSource& source, SoundClip clip);

}  // namespace tessaroon
