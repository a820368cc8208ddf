#pragma once

#include <string>

#include "Options.h"

namespace tessaroon {

/// Plays the game in a window until the player quits: from the boot, or from `scene` if named.
void playInWindow(const Options& options, const std::string& scene, const std::string& traceFile);

}  // namespace tessaroon
