#pragma once

namespace tessaroon {

/// Makes the allocator hold on to freed memory. A software renderer takes and frees megabytes in
/// every frame, and fetching them from the system each time costs more than all of the game's
/// logic.
void keepFreedMemory();

/// Gives the memory that is free now back to the system.
void returnFreedMemory();

}  // namespace tessaroon
