/*
 * Tests which tune is heard, how clips are timed and faded, what reaches an audio device and what
 * the check of sound files reports. Most tests load the same three sources and read the state of
 * the Audio service without opening a device. The device tests choose an SDL driver through the
 * environment, which has to be set before openDevice.
 */
#include "audio/Audio.h"

#include <cstdlib>
#include <thread>

#include "audio/AudioSource.h"
#include "audio/SoundFiles.h"
#include "base/Content.h"
#include "scene/Faults.h"
#include "support/EngineTest.h"

namespace tessaroon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// The clips bear the names of real ones, whose rendered files are what is played.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        for (const char* clip : {"music/Menu.abc", "music/Cave.abc", "sounds/Thunder.sox"}) {
            files.write(clip, "K:C synth");
        }
    }

    void loadSources() {
        load(R"(
  - {name: Area, AudioSource: {clip: Menu, loop: true, playOnStart: true}}
  - {name: Event, active: false, AudioSource: {clip: Cave, loop: true, playOnStart: true}}
  - {name: SFX, AudioSource: {clip: Thunder}})");
    }

    AudioSource& source(const std::string& name) { return *at(name).get<AudioSource>(); }

    Audio& audio = context.service<Audio>();
};

TEST_F(AudioTest, TheTuneBegunLastIsHeardUntilItsObjectGoes) {
    loadSources();
    // The tune loops, so it is still the one heard after two minutes.
    wait(120);
    EXPECT_EQ(audio.music(), "Menu");
    at("Event").setActive(true);
    EXPECT_EQ(audio.music(), "Cave");
    at("Event").setActive(false);
    // Playing a source of an inactive object does not bring its tune back.
    source("Event").play();
    EXPECT_EQ(audio.music(), "Menu");

    // Naming another clip does not change the tune until play is called, and a sound played once
    // does not replace it.
    source("Area").clip = {"Cave"};
    source("Area").playOnce({"Thunder"});
    EXPECT_EQ(audio.music(), "Menu");
    source("Area").play();
    EXPECT_EQ(audio.music(), "Cave");
    // A new scene removes the old objects, and their music with them.
    load("  - {name: Nothing}");
    EXPECT_EQ(audio.music(), "");
}

TEST_F(AudioTest, ADelayedClipBeginsAndEndsByRealTime) {
    loadSources();
    // Game time stands still, so only real time can move the delay and the clip on.
    context.clock.scale = 0;
    source("SFX").playAfter(2s);
    wait(1.9);
    EXPECT_FALSE(source("SFX").playing());
    // The clip began at 2 s and lasts until 5 s. The waits reach 4.8 s here and 5.3 s after the
    // next one.
    wait(2.9);  // the thunder rolls for 3 s
    EXPECT_TRUE(source("SFX").playing());
    wait(0.5);
    EXPECT_FALSE(source("SFX").playing());

    source("SFX").playAfter(1s);
    // Stopping also cancels a start still to come, so the count stays at the one play from above.
    source("SFX").stop();
    wait(2);
    EXPECT_EQ(audio.timesPlayed("Thunder"), 1);
}

TEST_F(AudioTest, ANewFadeReplacesTheRunningOne) {
    loadSources();
    source("Area").fadeTo(0, 2s);
    wait(1);
    EXPECT_NEAR(source("Area").volume, 0.5, 0.03);
    // The first fade would have reached 0 during the next 2 s; an end at exactly 1 shows that it
    // was dropped.
    source("Area").fadeTo(1, 0.2s);
    wait(2);
    EXPECT_EQ(source("Area").volume, 1);
}

TEST_F(AudioTest, AMissingDeviceIsSilence) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(audio.openDevice());
    loadSources();
    EXPECT_EQ(audio.music(), "Menu");
}

TEST_F(AudioTest, TheTuneReachesTheDevice) {
    const std::string recording = files.path() + "/heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(audio.openDevice());
    loadSources();
    const auto heard = [&] {
        // Silence is recorded as zero bytes, so one other byte proves sound. An empty recording
        // counts as silence.
        return readFile(recording).find_first_not_of('\0') != std::string::npos;
    };
    // The device runs beside the test in real time, so the test looks again for up to 500 x 10 ms
    // = 5 s.
    for (int tries = 0; tries < 500 && !heard(); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(heard());
}

TEST_F(AudioTest, TheCheckReportsMissingAndSilentFiles) {
    files.write("built/Thunder.ogg", readFile(TESSAROON_TONE_CLIP));
    files.write("built/Menu.ogg", readFile(TESSAROON_SILENT_CLIP));
    // These four bytes are no playable sound, and such a file is reported as missing.
    files.write("built/Cave.ogg", "RIFF");

    Faults faults;
    checkSounds(context.content(), faults, files.path() + "/built");
    EXPECT_THAT(faults.lines(),
                ElementsAre(EndsWith("Cave.ogg is missing"), EndsWith("Menu.ogg is silent")));
}

}  // namespace
}  // namespace tessaroon
