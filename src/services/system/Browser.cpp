/*
 * Opens web addresses through SDL and records those accepted, including when launching is switched
 * off.
 */
#include "system/Browser.h"

#include <SDL_misc.h>

#include "net/Http.h"

namespace tessaroon {

bool Browser::open(const std::string& address) {
    if (!isWebAddress(address)) return false;
    if (launches && SDL_OpenURL(address.c_str()) != 0) return false;
    history.push_back(address);
    return true;
}

}  // namespace tessaroon
