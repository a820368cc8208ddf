#pragma once

#include <string_view>

namespace tessaroon {

// The rival is met three times, each time as a trainer whose object is named after the meeting.

bool isRivalMeeting(std::string_view objectName);
/// The creature that has the edge over the family of the player's starter; empty for a species of
/// any other family.
std::string_view rivalOpener(std::string_view meeting, std::string_view starter);
/// Whether some starter makes him open with that species.
bool rivalMayOpenWith(std::string_view meeting, std::string_view species);

}  // namespace tessaroon
