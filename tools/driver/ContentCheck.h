#pragma once

#include <string>
#include <vector>

namespace tessaroon {

/// Loads all content without waking or drawing any of it. Returns each fault as
/// "file:line: message".
std::vector<std::string> checkContent(const std::string& contentFolder);

/// The registered components that are in no scene and in no prefab that gets spawned.
std::vector<std::string> unplacedComponents(const std::string& contentFolder);

}  // namespace tessaroon
