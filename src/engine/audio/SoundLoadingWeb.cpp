#include <emscripten.h>

#include <filesystem>
#include <map>

#include "audio/SoundFiles.h"

namespace tessaroon {

namespace {

enum class Fetch { Coming, Failed };

/// The downloads that have not come in.
std::map<std::string, Fetch, std::less<>> fetches;

void arrived(const char* file) {
    fetches.erase(file);
}

void failed(const char* file) {
    fetches[file] = Fetch::Failed;
}

}  // namespace

// A sound is downloaded when it is first wanted, from the site's folder of the same name. One that
// cannot be had is ready to fail as a missing file does.
bool soundReady(const std::string& file) {
    if (const auto found = fetches.find(file); found != fetches.end()) {
        return found->second == Fetch::Failed;
    }
    std::error_code absent;
    if (std::filesystem::exists(file, absent)) return true;
    fetches.emplace(file, Fetch::Coming);
    emscripten_async_wget(file.substr(1).c_str(), file.c_str(), arrived, failed);
    return false;
}

}  // namespace tessaroon
