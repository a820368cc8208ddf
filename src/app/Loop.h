#pragma once

#include <string>

#include "Options.h"

namespace tessaroon {

/// Plays the game in a window until the player quits: from the boot, or from `scene` if named.
/// Answers the exit code: not 0 if the game had to close with changes that it could not save.
int playInWindow(const Options& options, const std::string& scene, const std::string& traceFile);

/// Shows a message in a window of its own, and waits until the player has read it. Without a
/// display it does nothing.
void tellInAWindow(const std::string& title, const std::string& message);

/// Asks in a window of its own whether to do what `yes` says, and answers whether the player chose
/// it. Without a display the answer is no.
bool askInAWindow(const std::string& title, const std::string& message, const std::string& yes);

}  // namespace tessaroon
