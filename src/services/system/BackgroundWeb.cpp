#include "system/Background.h"

namespace tessaroon {

// The browser build has one thread. A task asked for a thread of its own would never run, and
// whoever waited for it would wait for ever.
std::launch background() {
    return std::launch::deferred;
}

}  // namespace tessaroon
