#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class AudioSource;

/// Plays sound effects over one another.
class Aud : public Component {
public:
    Handle<AudioSource> sfx;  ///< If unset, that of the object named "SFX".

    static void describe(Schema<Aud>& schema);

    void CheckSFX();
    void PlaySFX(const SoundClip& a);

private:
    void onStart() override;
};

}  // namespace tessaroon
