#pragma once

#include <string>
#include <unordered_map>

#include "render/Gl.h"

namespace tessaroon {

/// Keeps textures, each with whatever else was worked out with it, until they fall out of use.
template <class Kept = gl::Texture>
class TextureCache {
public:
    /// What is kept under the key, made now if need be. It stays valid until `endFrame`.
    template <class Make>
    const Kept& get(const std::string& key, Make make) {
        auto found = entries.find(key);
        if (found == entries.end()) found = entries.emplace(key, Entry{make()}).first;
        found->second.lastUse = frame;
        return found->second.kept;
    }

    void endFrame() {
        if (++frame % patience != 0) return;
        std::erase_if(
            entries, [this](const auto& entry) { return frame - entry.second.lastUse > patience; });
    }

private:
    struct Entry {
        Kept kept;
        long lastUse = 0;
    };

    static constexpr long patience = 120;  ///< In drawn frames.

    std::unordered_map<std::string, Entry> entries;
    long frame = 0;
};

}  // namespace tessaroon
