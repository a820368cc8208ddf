#pragma once

namespace tessaroon {

class Input;

/// Hands the window's waiting events to the input, with the mouse as one more finger. Returns
/// false once the player has asked to quit.
bool pumpEvents(Input& input);

}  // namespace tessaroon
