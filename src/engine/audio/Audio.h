#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scene/Assets.h"
#include "scene/Handle.h"

namespace tessaroon {

class AudioSource;
class Speaker;

/// Knows what is playing, by the clock's real time, and passes it on to the sound device if one is
/// open. Of the tunes (the clips of music/) only the one begun last is heard; when it stops, the
/// one before it is heard again from its beginning.
class Audio {
public:
    explicit Audio(Context& shared);
    ~Audio();

    /// To be called before anything plays. False when there is no device: all then runs in silence.
    bool openDevice();

    /// Once a frame: begins delayed sounds, forgets finished ones and follows the sources' volumes.
    void update();

    /// The looping tune that is heard now; empty if there is none.
    std::string music() const;
    /// How often a clip has begun to play.
    int timesPlayed(const std::string& clip) const;

private:
    friend class AudioSource;

    struct Sound {
        Handle<AudioSource> source;
        std::string clip;
        bool oneShot = false;
        bool loop = false;
        double beginsAt = 0;
        bool tune = false;
        int number = 0;  ///< Counts up in the order of beginning; 0 while the sound still waits.
    };

    /// A source's own clip replaces the one that it was playing; a one-shot replaces nothing.
    void add(Sound sound);
    void stop(const AudioSource& source);
    bool playing(const AudioSource& source) const;

    void begin(Sound& sound);
    bool over(const Sound& sound);
    template <class Test>
    void endWhere(Test test);
    const Sound* heardTune() const;
    void followTune();
    void reportUnplayable(const Sound& sound) const;

    Context& context;
    std::unique_ptr<Speaker> speaker;
    std::vector<Sound> sounds;
    int lastNumber = 0;
    int streamed = 0;  ///< The number of the tune that the speaker plays.
    std::map<std::string, double> lengths;
    std::map<std::string, int> playCounts;
};

}  // namespace tessaroon
