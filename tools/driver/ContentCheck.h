#pragma once

#include <string>
#include <vector>

namespace tessaroon {

/// Loads all content without waking or drawing any of it. Returns each fault as
/// "file:line: message".
std::vector<std::string> checkContent(const std::string& contentFolder);

}  // namespace tessaroon
