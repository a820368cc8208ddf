#pragma once

#include <vector>

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

class AudioSource;

/// Holds the clips that the story plays from code. It outlives scene loads.
class Audio_Story : public Component {
public:
    static constexpr const char* prefab = "AUDIO";

    SoundClip QuenbyTown;
    SoundClip Route2;  ///< Every route.
    SoundClip Marrowick;
    SoundClip Mart;
    SoundClip Center;
    SoundClip TamskGym;     ///< Every gym.
    SoundClip TamskBattle;  ///< Against a gym leader or the rival.
    SoundClip TrainerBattle;
    SoundClip MarrowickForest;
    SoundClip BrumholtCity;
    SoundClip NetherLution;
    SoundClip Cave;
    SoundClip Ossary;
    SoundClip WildBattle;
    SoundClip XPUP;  ///< Experience gained.
    SoundClip Olopton;
    SoundClip BagNoise;
    SoundClip SFX1;  ///< The battle panel's buttons.
    SoundClip Fire;
    SoundClip Bubble;
    SoundClip Hit1;
    SoundClip Scratch;
    SoundClip Bite;
    SoundClip Punch;
    SoundClip Purchase;
    std::vector<SoundClip> voices;

    static void describe(Schema<Audio_Story>& schema);

    /// Spawns the holder, unless one has been kept.
    static void makeIfMissing(Scene& scene);

    /// Plays one of `voices`, drawn uniformly, once; nothing if there are none.
    void playVoice(AudioSource& source) const;

private:
    void onWake() override;
};

}  // namespace tessaroon
