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
SoundFacts measureSound(const std::string& file);

/// Reports each clip of the content whose rendered file is missing or silent.
void checkSounds(Content& content, Faults& faults, const std::string& folder = builtSoundsFolder());

}  // namespace tessaroon
