#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaroon {

/// The tutorial's spoken line 1 to 13 in the system language; nothing for any other number.
std::optional<std::string> tutorialLine(int number, std::string_view playerName);

}  // namespace tessaroon
