#pragma once

#include <string>

namespace tessaroon {

/// Switches scenes without a loading screen.
struct Loader {
    /// Replaces the scene at the end of the frame. An unknown name logs an error and does nothing.
    static void Load(const std::string& scene);
    /// Of the active scene.
    static const std::string& SceneName();
};

}  // namespace tessaroon
