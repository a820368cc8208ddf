/*
 * Has std::async start its tasks on threads of their own.
 */
#include "system/Background.h"

namespace tessaroon {

std::launch background() {
    return std::launch::async;
}

}  // namespace tessaroon
