#pragma once

#include "scene/Assets.h"
#include "scene/Component.h"

namespace tessaroon {

/// Plays one clip of its own, and any number of one-shots over it. It falls silent when it is
/// disabled or its object is deactivated. Playing an empty clip is silence, not an error.
class AudioSource : public Component {
public:
    SoundClip clip;            ///< A change is heard at the next `play`.
    bool loop = false;         ///< A change is heard at the next `play`.
    float volume = 1;          ///< From 0 to 1; applies to the one-shots too.
    bool playOnStart = false;  ///< Plays whenever its object becomes active.

    static void describe(Schema<AudioSource>& schema);

    /// Plays `clip` from its beginning.
    void play();
    /// The delay is in real time.
    void playAfter(Seconds delay);
    void playOnce(const SoundClip& shot);
    /// Ends the one-shots and a delayed play too.
    void stop();
    bool playing() const;

    /// Moves `volume` evenly, in scaled time. A new fade replaces a running one.
    void fadeTo(float target, Seconds time);

private:
    void onEnable() override;
    void onDisable() override;

    bool canPlay() const;
    Routine fade(float target, Seconds time);

    int latestFade = 0;
};

}  // namespace tessaroon
