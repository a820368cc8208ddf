#pragma once

#include <memory>
#include <string>

namespace tessaroon {

struct MixerLibrary;

/// The sound device. It streams one tune from disk and mixes effects, which it keeps in memory,
/// over it. Each effect is played under a number, by which it is later stopped or turned down.
/// Volumes run from 0 to 1. Playing returns false when the file cannot be read.
class Speaker {
public:
    /// Null when there is no device.
    static std::unique_ptr<Speaker> open();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool playTune(const std::string& file, bool loop, float volume);
    void setTuneVolume(float volume);
    void stopTune();

    bool playEffect(int number, const std::string& file, bool loop, float volume);
    void setEffectVolume(int number, float volume);
    void stopEffect(int number);

private:
    struct Mixer;

    explicit Speaker(const MixerLibrary& mix);

    std::unique_ptr<Mixer> mixer;
};

}  // namespace tessaroon
