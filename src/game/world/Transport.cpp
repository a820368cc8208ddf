/*
 * Stores a return spot on waking, but keeps one that is already saved.
 */
#include "world/Transport.h"

#include "core/Prefs.h"
#include "core/SavedKeys.h"

namespace tessaroon {

void Transport::onWake() {
    if (PlainPrefs::getString(savedKeys::returnSpot).empty())
        PlainPrefs::setString(savedKeys::returnSpot, "MarrowickMart");
}

}  // namespace tessaroon
