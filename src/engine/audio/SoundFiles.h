#pragma once

#include <string>
#include <string_view>

namespace tessaroon {

class Content;
class Faults;

/// The folder into which the build renders the clips.
std::string builtSoundsFolder();

/// What a rendered clip holds. A file that cannot be read has no length.
struct SoundFacts {
    double seconds = 0;
    bool audible = false;
};

std::string soundFile(std::string_view folder, std::string_view clip);

/// Whether the rendered file can be played now. Where the files are not at hand, asking begins to
/// fetch it.
bool soundReady(const std::string& file);
SoundFacts measureSound(const std::string& file);

/// Reports each clip of the content whose rendered file is missing or silent.
void checkSounds(Content& content, Faults& faults, const std::string& folder = builtSoundsFolder());

}  // namespace tessaroon
