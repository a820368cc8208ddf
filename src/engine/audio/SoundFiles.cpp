/*
 * Finds the rendered file of a clip and checks that it holds something to hear. checkSounds goes
 * through the music and sounds of the content, looks at each source text, then has measureSound
 * decode the rendered file. Faults are reported at the source, not at the rendered file.
 */
#include "audio/SoundFiles.h"

#include <fmt/core.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>

#include "base/Content.h"
#include "base/Ranges.h"
#include "scene/Faults.h"

namespace tessaroon {

namespace {

/// The build reports the finer faults of a score or a recipe, when it renders it.
bool isScoreOrRecipe(const std::string& file) {
    // An .abc score must hold "K:" and any other file "synth"; a zero byte marks the file as
    // binary and rules it out.
    const std::string text = readFile(file);
    return text.find(file.ends_with(".abc") ? "K:" : "synth") != std::string::npos &&
           text.find('\0') == std::string::npos;
}

}  // namespace

std::string builtSoundsFolder() {
    return TESSAROON_SOUNDS_FOLDER;
}

std::string soundFile(std::string_view folder, std::string_view clip) {
    return fmt::format("{}/{}.ogg", folder, clip);
}

SoundFacts measureSound(const std::string& file) {
    constexpr float faintest = 0.003F;  // 50 dB under full scale
    constexpr int blockFrames = 4096;

    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) return {};
    // Closes the stream on every return from here on; a failed open has nothing to close.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&stream, ov_clear);
    const vorbis_info* format = ov_info(&stream, -1);
    const ogg_int64_t frames = ov_pcm_total(&stream, -1);
    if (format == nullptr || frames <= 0) return {};

    // For example, 64000 frames at a rate of 32000 make 2 seconds.
    SoundFacts facts{.seconds = static_cast<double>(frames) / format->rate};
    const auto loud = [](float sample) { return std::abs(sample) > faintest; };
    float** block = nullptr;
    int section = 0;
    // Decoded only as far as the first sound that can be heard.
    while (!facts.audible) {
        const long read = ov_read_float(&stream, &block, blockFrames, &section);
        // 0 is the end of the stream and a negative number an error; either way the clip stays
        // inaudible.
        if (read <= 0) break;
        const auto heard = [&](float* channel) {
            return ranges::any_of(std::span(channel, static_cast<std::size_t>(read)), loud);
        };
        // The decoder gives one array of samples for each channel, so a sound in just one of them
        // is enough.
        facts.audible =
            ranges::any_of(std::span(block, static_cast<std::size_t>(format->channels)), heard);
    }
    return facts;
}

void checkSounds(Content& content, Faults& faults, const std::string& folder) {
    for (const char* kind : {"music", "sounds"}) {
        for (const std::string& clip : content.names(kind)) {
            const std::string& source = content.path(kind, clip);
            if (!isScoreOrRecipe(source))
                faults.add(Location::in(source), "is neither a score nor a recipe");
            const std::string file = soundFile(folder, clip);
            const SoundFacts facts = measureSound(file);
            if (facts.audible) continue;
            // A file that cannot be read has 0 seconds and so counts as missing.
            faults.add(Location::in(source),
                       fmt::format("{} is {}", file, facts.seconds > 0 ? "silent" : "missing"));
        }
    }
}

}  // namespace tessaroon
