#include "audio/SoundFiles.h"

#include <SDL_audio.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include "base/Content.h"
#include "scene/Faults.h"

namespace tessaroon {

namespace {

/// The build reports the finer faults of a score or a recipe, when it renders it.
bool isScoreOrRecipe(const std::string& file) {
    const std::string text = readFile(file);
    return text.find(file.ends_with(".abc") ? "K:" : "synth") != std::string::npos &&
           text.find('\0') == std::string::npos;
}

}  // namespace

std::string builtSoundsFolder() {
    return TESSAROON_SOUNDS_FOLDER;
}

std::string soundFile(std::string_view folder, std::string_view clip) {
    return fmt::format("{}/{}.wav", folder, clip);
}

SoundFacts measureSound(const std::string& file) {
    constexpr int faintest = 100;  // 50 dB under full scale

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS) return {};

    const std::span samples(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
    return {static_cast<double>(samples.size()) / (format.freq * format.channels),
            std::ranges::any_of(samples, [](int sample) { return std::abs(sample) > faintest; })};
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
            faults.add(Location::in(source),
                       fmt::format("{} is {}", file, facts.seconds > 0 ? "silent" : "missing"));
        }
    }
}

}  // namespace tessaroon
